#pragma once

#include <string_view>

#include "core/BigNumber.h"
#include "core/IngameTypes.h"
#include "engine/base/Ref.h"

namespace game {

class Creature;
class EffectBind;

enum class BuffType { NONE, ICE, FIRE, POISON };

/// A timed status effect. Weapons and auras hold one as a pattern, and each creature that they hit gets a copy.
class Buff {
public:
    virtual ~Buff() = default;

    /// Each gives it a new id.
    void Init(BuffType type, float strength, float affectedTime, bool isPernament, bool isLinked);
    void Init(BuffType type, float strength, bool isLinked) { Init(type, strength, 0, true, isLinked); }
    void Init(BuffType type, float strength, float affectedTime, bool isLinked) {
        Init(type, strength, affectedTime, false, isLinked);
    }

    virtual void StartBuff() {}
    virtual void Update();
    virtual void EndBuff() {}

    int ID() const { return id; }
    void ApplyToOwner(engine::Ref<Creature> creature) { SetOwner(creature); }
    void SetOwner(engine::Ref<Creature> creature) { owner = creature; }
    int GetOwnerID() const { return ownerID; }
    void SetOwnerID(int source) { ownerID = source; }
    float GetTime() const { return m_AffectedTime; }
    void SetTime(float time) { m_AffectedTime = time; }
    bool IsOverTime() const { return m_AffectedTime <= 0; }
    bool IsLinkedBuff() const { return isLinkedBuff; }
    bool IsOwnerDeactive() const;

    int ownerID = 0;            ///< Of its source.
    bool isLinkedBuff = false;  ///< Attached itself instead of a copy, for as long as its owner is active.
    BigNumber damageOverTime;   ///< Per tick.
    BuffType buffType = BuffType::NONE;
    float value = 0;
    bool IsPernamentBuff = false;  ///< Not renewed when it is applied again.
    float m_AffectedTime = 0;      ///< Seconds left.

protected:
    engine::Ref<Creature> owner;

private:
    int id = 0;
};

/// A status effect that hurts once a second, beginning at once, and shows on its victim.
class DamageOverTimeBuff : public Buff {
public:
    void StartBuff() override;
    void Update() override;
    void EndBuff() override;

protected:
    DamageOverTimeBuff(BuffType type, DamageType damageType, std::string_view effectName);

private:
    static constexpr float damagedRate = 1;  ///< Seconds between ticks.

    DamageType m_DamageType;
    std::string_view m_EffectName;
    float currentCountTime = 0;
    engine::Ref<EffectBind> effect;
};

/// Frost: also slows its victim by `value` percent.
class SlowBuff : public DamageOverTimeBuff {
public:
    SlowBuff() : DamageOverTimeBuff(BuffType::ICE, DamageType::ICE, "Effect_Ice") {}

    void StartBuff() override;
    void EndBuff() override;
};

class FireBuff : public DamageOverTimeBuff {
public:
    FireBuff() : DamageOverTimeBuff(BuffType::FIRE, DamageType::FIRE, "Effect_Fire") {}
};

/// Also moves its victim's outgoing-damage bonus by `value`, which only a weapon's owner would notice.
class PoisonBuff : public DamageOverTimeBuff {
public:
    PoisonBuff() : DamageOverTimeBuff(BuffType::POISON, DamageType::POISON, "Effect_Poison") {}

    void StartBuff() override;
    void EndBuff() override;
};

}  // namespace game
