#pragma once

#include <functional>

#include "core/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

using FlyerCallback = std::function<void()>;

/// One icon of a reward: it scatters for a moment, flies to the currency bar, and goes back to its pool.
class Flyer : public Component {
public:
    static void Describe(Fields<Flyer>& fields);

    void SetSprite(const engine::Sprite& picture);
    /// `target` is in the world. Every flight looks the same, whatever the last three say.
    void FlyToTargetOneSide(Vec3 target, FlyerCallback callback, bool rotate, int side, float scaleTo);

private:
    Routine Fly(Vec3 target, FlyerCallback callback);

    Ref<engine::Image> m_Image;
};

/// Moves its object backwards by the same step in every frame.
class fly : public Component {
    void EachFrame() override;
};

}  // namespace game
