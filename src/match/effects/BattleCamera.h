#pragma once

#include <optional>

#include "core/Engine.h"

namespace game {

/// Draws the battle camera after the hero, within the bounds of the room.
class CameraFollower : public Component {
public:
    static void Describe(Fields<CameraFollower>& fields);

    /// From now on it stands still there, or follows `target` again when there is no such place. It goes there at
    /// once, and comes back down to its own height when it is let go.
    void HoldAt(Ref<Object> stand);

    Ref<Object> target;
    // Bounds of the camera's own position.
    float minX = 0;
    float maxX = 0;
    float minZ = 0;
    float maxZ = 0;
    float CamZOffeset = 0;  ///< How far it stays behind its target.

private:
    void EachStep() override;

    float helpCameraFollowFaster = 4;  ///< The share of the remaining way that it covers in a second.
    Ref<Object> m_Stand;
    std::optional<float> m_FollowingHeight;  ///< Its own height, while it holds still elsewhere.
};

/// Jolts the camera when something heavy lands. The follower pulls it back afterwards.
class CameraShaker : public Component {
public:
    static void Describe(Fields<CameraShaker>& fields);

    void Shake();

private:
    void EachFrame() override;

    Ref<Object> camTransform;
    float shakeDuration = 0;   ///< Seconds left.
    float shakeAmount = 0.7f;  ///< The most that one frame moves it.
    float decreaseFactor = 1;
};

}  // namespace game
