#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// The dashboard's badge of the player's VIP rank.
class ButtonVIP : public Component {
public:
    static void Describe(Fields<ButtonVIP>& fields);

    void UpdateVipStatus();

private:
    void WhenStarted() override { UpdateVipStatus(); }

    std::vector<engine::Sprite> m_Sprites;  ///< From rank 1.
    engine::Sprite m_NonVIPSprite;
    Ref<engine::Image> m_VIPImage;
    Ref<Object> Light;
};

}  // namespace game
