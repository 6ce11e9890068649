#pragma once

#include <optional>

#include "core/Engine.h"

namespace game {

/// Draws the battle camera after the hero, within the bounds of the room.
class CameraFollower : public Component {
public:
    static void Describe(Fields<CameraFollower>& fields);

    /// A stretch of floor, by its sides' x and its ends' z.
    struct Floor {
        float left;
        float right;
        float near;
        float far;
    };

    /// From now on it stands still to show all of that floor, or follows `target` again when there is none. It goes
    /// there at once, and comes back down to its own height when it is let go.
    void HoldOver(std::optional<Floor> floor);

    Ref<Object> target;
    // Bounds of the camera's own position.
    float minX = 0;
    float maxX = 0;
    float minZ = 0;
    float maxZ = 0;
    float CamZOffeset = 0;  ///< How far it stays behind its target.

private:
    void EachStep() override;

    /// Where it stands, looking the way it does, to show the floor as large as this screen lets it: from side to
    /// side, and from the foot of the near wall to the middle of the far row, centred between the frame's heights.
    Vec3 StandOver(const Floor& floor) const;

    float helpCameraFollowFaster = 4;  ///< The share of the remaining way that it covers in a second.
    // Heights of the picture, from 0 at the bottom to 1 at the top, between which it shows a floor that it holds
    // still over: above the joystick and below the HUD.
    float m_FrameBottom = 0.24f;
    float m_FrameTop = 0.8f;
    std::optional<Floor> m_Held;
    Vec3 m_Stand;                            ///< Where it holds still over `m_Held`.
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
