#pragma once

#include <string>

namespace game {

/// A friend of the signed-in player, as the social login lists them. Never saved.
class Friend {
public:
    std::string id;
    std::string name;
    int level = 0;
    std::string pic_url;

    bool IsFake() const { return isFake; }
    void SetIsFake(bool value) { isFake = value; }
    int FakeScore() const { return m_FakeScore; }
    void SetFakeScore(int score) { m_FakeScore = score; }

private:
    bool isFake = false;
    int m_FakeScore = 10000;
};

}  // namespace game
