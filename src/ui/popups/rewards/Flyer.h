#pragma once

#include <functional>

#include "core/Engine.h"
#include "engine/render/Sprite.h"

namespace game {

using FlyerCallback = std::function<void()>;

/// One icon of a reward, on its way to the currency bar.
class Flyer : public Component {
public:
    void SetSprite(const engine::Sprite&) {}  // TODO(#11)
    void FlyToTargetOneSide(Vec3 /*target*/, FlyerCallback, bool /*rotate*/, int /*side*/, float /*scaleTo*/) {
    }  // TODO(#11)
};

}  // namespace game
