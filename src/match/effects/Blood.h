#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// A mark that a kill leaves on the floor.
class Blood : public Component {
public:
    static void Describe(Fields<Blood>& fields);

    /// Gives it one of its looks and, if marks are set to fade, its last seconds.
    void Init();

private:
    void Validate() const override;
    void WhenCreated() override;
    /// A fade that ran on in the pool would take the next mark away.
    void WhenDisabled() override;

    Ref<engine::SpriteRenderer> m_Sprite;
    std::vector<engine::Sprite> m_list;
    std::vector<Color> shader;  ///< The colour of each of those pictures.
    float m_Opacity = 1;
};

/// Stretches its object's picture over all that an orthographic camera sees.
class BloodScaller : public Component {
    void WhenCreated() override;
};

}  // namespace game
