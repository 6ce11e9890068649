#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace game {

/// The social login of a game that never leaves the machine: it signs in the `account` of the settings. Like a real
/// service it keeps its session across runs, in the player's store (the user id and what was granted, no secret),
/// until a sign-out. It has no screens, so it never hides the game. Its answers come a frame later.
class LocalLogin : public Singleton<LocalLogin> {
public:
    struct AccessToken {
        std::string userId;
        std::vector<std::string> permissions;
    };

    /// Fails when the settings name no account.
    void LogIn(std::vector<std::string> permissions, std::function<void()> onAnswer);
    void LogOut();
    /// Empty while nobody is signed in.
    const std::optional<AccessToken>& Token() const { return m_Token; }
    /// The answer to any query is the user's JSON record, or nothing while nobody is signed in.
    void Query(std::string_view query, std::function<void(const std::optional<std::string>&)> onAnswer);

private:
    void WhenCreated() override;
    Routine Answer(std::function<void()> answer);

    std::optional<AccessToken> m_Token;
};

}  // namespace game
