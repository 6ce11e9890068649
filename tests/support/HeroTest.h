#pragma once

#include "config/StatConfig.h"
#include "core/GameModes.h"
#include "support/MatchTest.h"

namespace game {

/// A creature that stands still and goes through the whole hit chain.
class Victim : public Creature {
public:
    void OnDamaged(BigNumber damage, DamageType damageType, DamageType2 damageType2) override;

    std::vector<std::pair<double, DamageType>> hits;

private:
    void EachFrame() override { OnBuffRunning(); }
};

/// A real campaign match from which the room and its enemies are taken away, so that the hero stands at the origin of
/// an empty plain. He can be hurt at once, and his outfit softens no hit.
class HeroTest : public MatchTest {
protected:
    /// The first level in which a beginner gets no help.
    static constexpr int kPlainLevel = 5;

    void StartMatch(int level = kPlainLevel, LevelDifficulty difficulty = LevelDifficulty::NORMAL);
    /// A registered enemy, half a unit in radius.
    Ref<Victim> PutVictim(float x, float z, BigNumber hp = 1e6);
};

}  // namespace game
