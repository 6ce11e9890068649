#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Ease.h"
#include "engine/scene/Tintable.h"

namespace engine {

class Object;
struct TweenRun;

/// A value that changes over time, and a handle to it: `Tween::Scale(icon, 1.2f, 0.25f).Eased(Ease::OutBack)`.
///
/// It eases out quadratically on scaled time unless told otherwise, and reads its start value when its delay is over.
/// It ends with its target, not with its deactivation. Of two on one value the later wins: the earlier stops writing,
/// but keeps its time and its callbacks.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Value(Owner target, float from, float to, float duration, std::function<void(float)> apply);
    static Tween Value(Owner target, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> apply);
    static Tween Move(Ref<Object> target, Vec3 to, float duration);
    static Tween LocalMoveX(Ref<Object> target, float to, float duration);
    static Tween LocalMoveY(Ref<Object> target, float to, float duration);
    /// One hop that rises `height` above the straight line. The ease shapes the whole flight.
    static Tween Jump(Ref<Object> target, Vec3 to, float height, float duration);
    static Tween Scale(Ref<Object> target, Vec3 to, float duration);
    static Tween Scale(Ref<Object> target, float to, float duration) { return Scale(target, Vec3(to), duration); }
    /// By the shortest way.
    static Tween LocalRotate(Ref<Object> target, Quat to, float duration);
    static Tween Tint(Ref<Tintable> target, Color to, float duration);
    static Tween Fade(Ref<Tintable> target, float alpha, float duration);

    /// Ends the target's tweens where they stand, with no callback. An object and its components are separate targets.
    static void KillAll(Owner target);

    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    /// There and back again; each way counts as one pass.
    Tween YoYo(int passes = kForever) const;
    Tween Unscaled() const;
    /// Runs after `AfterFrame`.
    Tween Late() const;
    /// Also ends with this owner: for callbacks that capture something other than the target.
    Tween OwnedBy(Owner owner) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsPlaying() const;
    void Kill() const;

private:
    friend class TweenList;

    explicit Tween(Ref<TweenRun> run) : m_Run(run) {}

    template <class Field, class Setting>
    Tween With(Field field, Setting&& setting) const;

    Ref<TweenRun> m_Run;
};

}  // namespace engine
