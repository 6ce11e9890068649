#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/BigNumber.h"
#include "core/IngameTypes.h"
#include "engine/base/Math.h"

namespace game {

class Buff;
struct StatConfig;

/// The attacker's stats that come with a hit.
using StatList = std::vector<StatConfig>;

/// Anything that can be hit, pushed, healed or given a status effect: `GetComponent<ITakenDamage>()`.
class ITakenDamage {
public:
    virtual ~ITakenDamage() = default;

    virtual LandType GetLandType() const = 0;
    virtual void OnHit(BigNumber damage) = 0;
    virtual void OnHit(BigNumber damage, const StatList& stats, DamageType2 damageType2) = 0;
    virtual void OnHit(BigNumber damage, const StatList& stats, DamageType damageType, DamageType2 damageType2) = 0;
    virtual void OnPushBack(engine::Vec3 direct, float force) = 0;
    virtual void OnHealing(BigNumber hp) = 0;
    virtual void OnHPBuff(BigNumber hp, engine::Vec3 buffPos, std::string_view info) = 0;
    /// Answers the id of the effect that is now attached.
    virtual int ApplyBuff(const std::shared_ptr<Buff>& buff) = 0;
    virtual int GetSubType() const = 0;
};

}  // namespace game
