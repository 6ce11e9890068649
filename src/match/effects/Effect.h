#pragma once

#include "core/Engine.h"

namespace game {

class Creature;

/// A pooled sight that returns to its pool when its time is up. It can follow a creature meanwhile.
class Effect : public Component {
public:
    static void Describe(Fields<Effect>& fields);

    /// Gives it another life time than its template's; call it after taking it from the pool.
    virtual void Setup(float lifeTime) { m_LifeTime = lifeTime; }
    virtual void SetColor(Color) {}
    virtual void SetColor(int /*colorIndex*/) {}
    void SetFollow(Ref<Creature> owner);
    void Deactive();

protected:
    void WhenEnabled() override { m_LifeTime = m_DefaultLifeTime; }
    virtual void OnRunning();

    float m_DefaultLifeTime = 2;  ///< Seconds.
    float m_LifeTime = 3;
    bool IsFollow = false;
    Ref<Creature> m_Owner;

private:
    void EachFrame() final { OnRunning(); }
};

/// An effect that clings to a point of its owner until it is told to go.
class EffectBind : public Effect {
public:
    static void Describe(Fields<EffectBind>& fields);

    void SetOwner(Ref<Creature> owner) { SetFollow(owner); }
    void SetBindingPoint(Ref<Object> bindingPoint) { m_BindingPoint = bindingPoint; }

private:
    void OnRunning() override;

    Vec3 m_Offset;
    Ref<Object> m_BindingPoint;
};

/// The burst of a kill.
class EffectBlood : public Effect {
    void WhenEnabled() override { m_LifeTime = 1; }
};

}  // namespace game
