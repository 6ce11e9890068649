#pragma once

#include <optional>
#include <vector>

#include "core/Engine.h"

namespace engine {
class Collider;
}

namespace game {

class IngameObject;

/// Draws the battle camera after the hero, within the bounds of the room. It also keeps a boss in sight: it leans
/// sideways towards one as far as the hero stays in the picture, and draws back along its line of sight for the rest.
class CameraFollower : public Component {
public:
    static void Describe(Fields<CameraFollower>& fields);

    /// Until it dies or leaves, whichever camera follows the hero then: a boss may be sent in before the match's camera
    /// is the main one. Its body, if any, gives its width. Adding one twice keeps one entry.
    static void KeepInView(IngameObject& subject, Ref<engine::Collider> body = {});

    Ref<Object> target;
    // Bounds of the camera's own position.
    float minX = 0;
    float maxX = 0;
    float minZ = 0;
    float maxZ = 0;
    float CamZOffeset = 0;  ///< How far it stays behind its target.

private:
    void EachStep() override;
    /// Where it would stand to see the subjects from a camera placed at `wanted`, with its own rotation.
    Vec3 Framed(Vec3 wanted);

    float helpCameraFollowFaster = 4;  ///< The share of the remaining way that it covers in a second.
    float maxDrawBack = 12;            ///< World units along its line of sight.
    std::optional<float> m_Height;     ///< Where it stands when it does not draw back.
    struct Subject {
        Ref<IngameObject> object;
        Ref<engine::Collider> body;
    };
    static inline std::vector<Subject> subjects;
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
