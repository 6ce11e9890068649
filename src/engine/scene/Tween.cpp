/*
 * Keeps a list of running value changes and steps it in two phases of the world's tick. A maker
 * such as a move or a fade packs the reading and writing of its value into a function, and gives
 * back a light handle for further settings. The first step after the delay calls that function,
 * which reads the start value and returns the writer for the steps that follow. An ended run is
 * marked at once, but leaves the list when a pass is over.
 */
#include "engine/scene/Tween.h"

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Which values of its target a tween writes.
enum Channel : unsigned {
    kCustom = 0,
    kX = 1,
    kY = 2,
    kPosition = kX | kY | 4,
    kScale = 8,
    kRotation = 16,
    kAlpha = 32,
    kColor = kAlpha | 64,
};

using Writer = std::function<void(float progress)>;

// Not clamped, since the back eases overshoot, and exact at the end.
template <class V>
V Mix(V from, V to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}
Quat Mix(Quat from, Quat to, float t) { return t == 1 ? to : glm::normalize(glm::slerp(from, to, t)); }
Color Mix(Color from, Color to, float t) { return t == 1 ? to : Lerp(from, to, t); }

}  // namespace

struct TweenRun : Tracked {
    using Tracked::Expire;

    bool IsAlive() const { return !IsExpired() && target && owner; }

    Owner target;
    Owner owner;
    unsigned channels = kCustom;
    float duration = 0;
    // Called once, when the delay is over. Until then `write` is empty, which is how Begin tells a
    // waiting run from a running one.
    std::function<Writer()> begin;
    Writer write;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int passes = 1;
    bool isUnscaled = false;
    bool isLate = false;
    bool isOverruled = false;
    double elapsed = 0;
};

class TweenList {
public:
    TweenList() {
        World::Current().On(Phase::Tweens, [this] { Advance(false); });
        World::Current().On(Phase::LateTweens, [this] { Advance(true); });
    }

    // A null target gives an empty handle, on which settings and Kill do nothing.
    Tween Start(Owner target, unsigned channels, float duration, std::function<Writer()> begin) {
        if (!target) return {};
        TweenRun& run = *m_Runs.emplace_back(std::make_unique<TweenRun>());
        run.target = run.owner = target;
        run.channels = channels;
        run.duration = duration;
        run.begin = std::move(begin);
        return Tween(run);
    }

    void KillAll(const Tracked* target) {
        for (const auto& run : m_Runs) {
            if (run->target == target) run->Expire();
        }
    }

private:
    void Advance(bool late) {
        // Counted beforehand: a tween that a callback starts waits for a later pass. Runs are held
        // by pointer, so `run` stays valid when the list grows.
        for (size_t i = 0, count = m_Runs.size(); i < count; ++i) {
            TweenRun& run = *m_Runs[i];
            if (run.isLate != late || !run.IsAlive()) continue;
            try {
                Step(run);
            } catch (...) {
                run.Expire();
                ReportFault(run.target, "a tween");
            }
        }
        std::erase_if(m_Runs, [](const auto& run) { return !run->IsAlive(); });
    }

    void Step(TweenRun& run) {
        const float delta = run.isUnscaled ? Time::kTick : Time::Delta();
        run.elapsed += delta;
        // At time scale 0 a scaled tween neither writes nor calls back; an unscaled one goes on.
        if (delta == 0 || run.elapsed < run.delay) return;
        if (!run.write) Begin(run);

        const double time = run.elapsed - run.delay;
        const bool isOver = run.passes != Tween::kForever && time >= run.duration * run.passes - 1e-5;
        const double passes = isOver || run.duration <= 0 ? run.passes : time / run.duration;
        // Folds the passes into a way between 0 and 1: 1.25 passes give the smaller of 1.25 and
        // 0.75, so 0.75 on the way back. One pass ends at 1, two end at 0, the start value. A zero
        // duration that repeats for ever has -1 passes, made 1 here, and holds the end value.
        const double thereAndBack = std::fmod(std::abs(passes), 2);
        if (!run.isOverruled) run.write(Eased(run.ease, static_cast<float>(std::min(thereAndBack, 2 - thereAndBack))));
        if (run.onUpdate && run.IsAlive()) run.onUpdate();
        if (isOver && run.IsAlive()) {
            // Marked first, so that onComplete already sees IsPlaying as false.
            run.Expire();
            if (run.onComplete) run.onComplete();
        }
    }

    // Silences running tweens of the same target whose channels lie wholly within this run's. A
    // move (7) covers an X move (1), since 1 & ~7 is 0; an X move does not cover a move, since 7 &
    // ~1 is 6, and both keep writing. Custom tweens have no bits and would count as covered by
    // anything, hence the first test.
    void Begin(TweenRun& run) {
        for (const auto& other : m_Runs) {
            const bool isCovered = other->channels != kCustom && (other->channels & ~run.channels) == 0;
            if (isCovered && other->write && other->target == run.target) other->isOverruled = true;
        }
        // Comes after the loop, which would otherwise find a writer here and overrule this very
        // run.
        run.write = run.begin();
    }

    std::vector<std::unique_ptr<TweenRun>> m_Runs;
};

namespace {

/// The writers may hold the target as a plain pointer: they only run while it lives.
template <class Target, class V, class Get, class Set>
Tween TweenProperty(Ref<Target> ref, unsigned channels, V to, float duration, Get get, Set set) {
    Target* target = ref;
    // Tintable does not derive from Tracked, so the cast goes across to the object behind it. A
    // null target stays null and Start turns it away.
    return Use<TweenList>().Start(dynamic_cast<const Tracked*>(target), channels, duration, [=]() -> Writer {
        return [=, from = std::invoke(get, *target)](float t) { std::invoke(set, *target, Mix(from, to, t)); };
    });
}

template <class V>
Tween TweenValue(Owner target, V from, V to, float duration, std::function<void(V)> apply) {
    return Use<TweenList>().Start(target, kCustom, duration,
                                  [=]() -> Writer { return [=](float t) { apply(Mix(from, to, t)); }; });
}

// Each write reads the position afresh and changes one coordinate, so an X and a Y tween can run
// side by side.
Tween TweenAxis(Ref<Object> target, int axis, float to, float duration) {
    const auto get = [axis](const Object& object) { return object.LocalPosition()[axis]; };
    return TweenProperty(target, kX << axis, to, duration, get, [axis](Object& object, float value) {
        Vec3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    });
}

}  // namespace

Tween Tween::Value(Owner target, float from, float to, float duration, std::function<void(float)> apply) {
    return TweenValue(target, from, to, duration, std::move(apply));
}

Tween Tween::Value(Owner target, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> apply) {
    return TweenValue(target, from, to, duration, std::move(apply));
}

Tween Tween::Move(Ref<Object> target, Vec3 to, float duration) {
    return TweenProperty(target, kPosition, to, duration, &Object::Position, &Object::SetPosition);
}

Tween Tween::LocalMoveX(Ref<Object> target, float to, float duration) { return TweenAxis(target, 0, to, duration); }

Tween Tween::LocalMoveY(Ref<Object> target, float to, float duration) { return TweenAxis(target, 1, to, duration); }

Tween Tween::Jump(Ref<Object> target, Vec3 to, float height, float duration) {
    return Use<TweenList>().Start(target, kPosition, duration, [=]() -> Writer {
        // The hop adds 0 at both ends and the full height at t = 0.5, where 4 * 0.5 * 0.5 is 1.
        return [=, from = target->Position()](float t) {
            target->SetPosition(Mix(from, to, t) + kUp * (4 * height * t * (1 - t)));
        };
    });
}

Tween Tween::Scale(Ref<Object> target, Vec3 to, float duration) {
    return TweenProperty(target, kScale, to, duration, &Object::LocalScale,
                         [](Object& object, Vec3 scale) { object.SetLocalScale(scale); });
}

Tween Tween::LocalRotate(Ref<Object> target, Quat to, float duration) {
    return TweenProperty(target, kRotation, to, duration, &Object::LocalRotation, &Object::SetLocalRotation);
}

Tween Tween::Tint(Ref<Tintable> target, Color to, float duration) {
    return TweenProperty(target, kColor, to, duration, &Tintable::GetColor, &Tintable::SetColor);
}

Tween Tween::Fade(Ref<Tintable> target, float alpha, float duration) {
    return TweenProperty(target, kAlpha, alpha, duration, &Tintable::GetAlpha, &Tintable::SetAlpha);
}

void Tween::KillAll(Owner target) { Use<TweenList>().KillAll(target); }

// The setting lands in the run that copies of a handle share, so it also reaches a tween that is
// already playing.
template <class Field, class Setting>
Tween Tween::With(Field field, Setting&& setting) const {
    if (TweenRun* run = m_Run) run->*field = std::forward<Setting>(setting);
    return *this;
}

Tween Tween::Eased(Ease ease) const { return With(&TweenRun::ease, ease); }
Tween Tween::Delayed(float seconds) const { return With(&TweenRun::delay, seconds); }
Tween Tween::YoYo(int passes) const { return With(&TweenRun::passes, passes); }
Tween Tween::Unscaled() const { return With(&TweenRun::isUnscaled, true); }
Tween Tween::Late() const { return With(&TweenRun::isLate, true); }
Tween Tween::OwnedBy(Owner owner) const { return With(&TweenRun::owner, owner); }
Tween Tween::OnUpdate(std::function<void()> callback) const { return With(&TweenRun::onUpdate, std::move(callback)); }

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With(&TweenRun::onComplete, std::move(callback));
}

bool Tween::IsPlaying() const { return m_Run && m_Run->IsAlive(); }

void Tween::Kill() const {
    if (m_Run) m_Run->Expire();
}

}  // namespace engine
