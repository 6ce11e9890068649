#pragma once

#include "core/StateMachine.h"
#include "match/combat/Creature.h"

namespace game {

class IngameItem;
struct CourierDataConfig;

/// The pet that follows the hero on foot and fetches the loot that it sees.
class Courier : public Creature {
public:
    static void Describe(Fields<Courier>& fields);

    using Creature::Init;
    using Creature::SetPosition;

    void Init(CourierDataConfig& data);
    /// Puts it beside the hero.
    void SetPosition();
    void PickUpItem(IngameItem& ii);

protected:
    virtual void OnIdleStart() { Rest("idle"); }
    virtual void OnMovingStart();
    virtual void OnMovingExecute();
    virtual Ref<IngameItem> FindNearestItem(float vision) const;

    void Rest(std::string_view animation);
    /// Counts down the pause before it sets off; true while that lasts.
    bool Hesitate(std::string_view animation);
    /// Heads for loot, or else for the hero. With neither to go to it comes to rest, and answers false.
    bool PickTarget();
    void AIDisableToMove();

    float m_Speed = 0;  ///< Units per second.
    Vec3 m_TargetingPos;

private:
    static const State<Courier> CourierGlobalState, CourierWaitState, CourierIdleState, CourierMovingState;

    void EachFrame() override;
    void InitNavMesh();
    void OnIdleExecute();
    void AIEnableToMove();
    void AIMoveToTarget(Vec3 target);
    Vec3 GetTargetPlayer() const;
    bool IsPlayerInRangeIdle() const;

    StateMachine<Courier> m_StateMachine{*this};
    Ref<Object> m_Effect;
    float m_Vision = 0;
    float m_TimeShowEffect = 0;
    float delayFollow = 0;
};

/// A full-grown courier, which flies straight to loot anywhere in the level.
class CourierFly : public Courier {
    void OnIdleStart() override;
    void OnMovingStart() override;
    void OnMovingExecute() override;
    Ref<IngameItem> FindNearestItem(float vision) const override;
};

/// Collects the loot that a courier touches. Nothing that hits it has any effect.
class CourierTriggerCollision : public IngameObject {
public:
    static void Describe(Fields<CourierTriggerCollision>& fields);

    CourierTriggerCollision() { m_LandType = LandType::FLYING; }
    int GetSubType() const override { return 0; }

private:
    void WhenTriggerEntered(Collider& other) override;

    Ref<Courier> m_Character;
};

/// Draws loot to a courier.
class CourierPickUpMagnet : public Component {
    void WhenTriggerEntered(Collider& other) override;
};

}  // namespace game
