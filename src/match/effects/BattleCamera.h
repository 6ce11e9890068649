#pragma once

#include "core/Engine.h"

namespace game {

/// Draws the battle camera after the hero, within the bounds of the room.
class CameraFollower : public Component {
public:
    static void Describe(Fields<CameraFollower>& fields);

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
