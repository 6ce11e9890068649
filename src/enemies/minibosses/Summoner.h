#pragma once

#include "enemies/framework/Boss.h"

namespace game {

/// A mini-boss that calls in two minions on a fixed clock, and pays for them with its own health.
class Summoner : public Boss {
protected:
    struct Summoning {
        std::string_view minion;
        float interval;  ///< Seconds.
    };

    Summoner(float scale, Summoning summoning) : Boss(scale), m_Summoning(summoning) {}

    void InitData() override;
    /// Where the first or the second minion appears: by default, in the arena's two near corners.
    virtual Vec3 MinionPlace(int index) const;

private:
    void EachFrame() final;
    void CheckSpawnEnemy();
    void SpawnEnemy(Vec3 pos);

    Summoning m_Summoning;
    float m_TimeCooldown = 0;
};

}  // namespace game
