#pragma once

#include <array>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace engine {

class Collider;

/// Two solid bodies touching.
struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;  ///< Points away from the other.
};

/// A piece of behaviour on an object. A subclass overrides the hooks that it needs; they are private here because the
/// engine learns which ones a class lacks by seeing these defaults run.
///
/// A constructor only sets fields: it also runs for templates, and before the component has an object.
class Component : public Tracked {
public:
    static void Describe(Fields<Component>&) {}

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *m_Object; }
    const ComponentClass& Class() const { return *m_Class; }
    std::string DebugName() const override;

    /// A component that is switched off gets no hooks but `WhenCreated` and `WhenDestroyed`. Its routines go on.
    bool IsEnabled() const { return m_IsSwitchedOn; }
    void SetEnabled(bool enabled);
    /// Between its `WhenEnabled` and its `WhenDisabled`.
    bool IsActiveAndEnabled() const { return m_IsAwake; }

    /// Destroys this component alone, at the end of the tick or at once.
    void DestroyComponent(float delay = 0);
    void DestroyComponentNow();

    /// Runs the routine up to its first wait. On an inactive object it does not run at all.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    // Short ways to the object.

    bool IsActive() const { return m_Object->IsActive(); }
    void SetActive(bool active) { m_Object->SetActive(active); }
    bool HasTag(std::string_view tag) const { return m_Object->HasTag(tag); }
    Vec3 Position() const { return m_Object->Position(); }
    void SetPosition(Vec3 position) { m_Object->SetPosition(position); }
    Quat Rotation() const { return m_Object->Rotation(); }
    void SetRotation(Quat rotation) { m_Object->SetRotation(rotation); }
    Vec3 Forward() const { return m_Object->Forward(); }
    template <class T>
    Ref<T> GetComponent() const {
        return m_Object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::Active) const {
        return m_Object->GetComponentInChildren<T>(include);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return m_Object->GetComponentInParent<T>();
    }

private:
    friend class Cloner;
    friend class Hooks;
    friend class Object;
    friend class TemplateBuilder;
    friend class World;
    friend struct ComponentClass;

    /// Once for a template, when all its fields are read. Throws `ContentError` if they make no sense.
    virtual void Validate() const {}

    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    /// Only after a `WhenCreated`.
    virtual void WhenDestroyed() {}

    /// Before the physics step; not at time scale 0.
    virtual void EachStep() { MarkIdle(kEachStep); }
    virtual void EachFrame() { MarkIdle(kEachFrame); }
    virtual void AfterFrame() { MarkIdle(kAfterFrame); }

    virtual void WhenTriggerEntered(Collider&) { MarkIdle(kTriggerEntered); }
    virtual void WhenTriggerStayed(Collider&) { MarkIdle(kTriggerStayed); }
    virtual void WhenTriggerLeft(Collider&) { MarkIdle(kTriggerLeft); }
    virtual void WhenCollided(const Collision&) { MarkIdle(kCollided); }
    /// A particle of this object's emitter has hit the other object.
    virtual void WhenParticleHit(Object&) {}

    virtual void WhenParentChanged() { MarkIdle(kParentChanged); }
    /// A direct child came, went, moved in the order, or was switched on or off.
    virtual void WhenChildrenChanged() { MarkIdle(kChildrenChanged); }

    virtual void WhenAppPaused(bool /*paused*/) {}
    virtual void WhenAppQuits() {}

    enum Hook {
        kEachStep,
        kEachFrame,
        kAfterFrame,
        kTriggerEntered,
        kTriggerStayed,
        kTriggerLeft,
        kCollided,
        kParentChanged,
        kChildrenChanged
    };
    static constexpr int kTickHookCount = kAfterFrame + 1;
    static constexpr int kNotListed = -1;

    void MarkIdle(Hook hook) { m_Class->idleHooks |= 1u << hook; }
    bool MayOverride(Hook hook) const { return !(m_Class->idleHooks >> hook & 1); }
    /// Runs whichever hooks are due after a change of activity.
    void CatchUp();
    /// Runs `WhenDestroyed` if that is still owed.
    bool SayFarewell();

    Object* m_Object = nullptr;
    ComponentClass* m_Class = nullptr;
    std::vector<RoutineHandle> m_RunningRoutines;
    std::array<int, kTickHookCount> m_TickListIndex{kNotListed, kNotListed, kNotListed};
    bool m_IsSwitchedOn = true;
    bool m_WasCreated = false;
    bool m_WasStarted = false;
    bool m_IsAwake = false;
    bool m_IsLeaving = false;
    bool m_SaidFarewell = false;
};

}  // namespace engine
