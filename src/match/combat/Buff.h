#pragma once

#include "core/BigNumber.h"

namespace game {

enum class BuffType { NONE, ICE, FIRE, POISON };

/// A timed status effect on a creature.
class Buff {
public:
    virtual ~Buff() = default;

    // TODO(#9): the id, the owner, and what each kind does.
    void Init(BuffType type, float strength, float affectedTime, bool isPernament, bool isLinked) {
        buffType = type;
        value = strength;
        m_AffectedTime = affectedTime;
        IsPernamentBuff = isPernament;
        isLinkedBuff = isLinked;
    }

    int ownerID = 0;
    bool isLinkedBuff = false;
    BigNumber damageOverTime;
    BuffType buffType = BuffType::NONE;
    float value = 0;
    bool IsPernamentBuff = false;
    float m_AffectedTime = 0;
};

class SlowBuff : public Buff {};
class FireBuff : public Buff {};
class PoisonBuff : public Buff {};

}  // namespace game
