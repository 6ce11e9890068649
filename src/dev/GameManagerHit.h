#pragma once

#include <vector>

#include "core/Engine.h"

namespace engine {
class Text;
}

namespace game {

/// An effect viewer for developer scenes: arrows and keys leaf through the effects, and a click plays the current one.
class GameManagerHit : public Component {
public:
    static void Describe(Fields<GameManagerHit>& fields);

private:
    void Validate() const override;
    void WhenStarted() override { ShowName(); }
    void EachFrame() override;

    void OnClick();
    void Step(int direction);
    void Play(Vec3 position) const;
    void ShowName() const;

    Ref<engine::Text> m_Label;
    std::vector<Template> m_Effects;
    int m_Current = 0;
};

}  // namespace game
