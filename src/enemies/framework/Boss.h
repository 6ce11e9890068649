#pragma once

#include <optional>
#include <vector>

#include "enemies/framework/Enemy.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// The base of the bosses and mini-bosses: an enemy that passes through stages as it loses health.
class Boss : public Enemy {
public:
    static void Describe(Fields<Boss>& fields);

    using Enemy::BattleCry;
    void BattleCry() override;
    void OnDamaged(BigNumber damage, DamageType damageType, DamageType2 damageType2) override;

    int GetMaxBossStage() const { return m_MaxBossStage; }
    int GetCurrentBossStage() const { return m_CurrentBossStage; }
    /// One past the last stage at no health.
    int GetBossStageByHeath() const;
    /// Brings the stage up to date, and answers how full its band of health still is.
    virtual float GetBossHPCurentStagePercent();
    /// What the boss bar shows.
    virtual float GetBossCurrentHpPercentage() const { return (m_HP * 100 / m_MaxHP).ToFloat(); }

protected:
    Boss();
    /// The size that it takes at each plain activation, in place of its template's.
    explicit Boss(float scale) : Boss() { m_BattleScale = scale; }

    void InitData() override;
    static void ShakeCamera();
    /// A slide stroll to a point round a fixed centre, and at its height.
    void StartStrollAround(Vec3 centre, const Stroll& stroll);
    /// A swing stretches a box out in front of the boss, and its end takes the box back to that size.
    static void ReachOut(engine::BoxCollider& box);
    static void DrawBack(engine::BoxCollider& box, Vec3 size);

    int m_MaxBossStage = 3;
    int m_CurrentBossStage = 1;
    std::vector<int> m_BossHpStage{100, 66, 33, 0};  ///< The percentages that bound the stages, falling.

private:
    std::optional<float> m_BattleScale;

    void UpdateStage() { m_CurrentBossStage = std::min(GetBossStageByHeath(), m_MaxBossStage); }
};

}  // namespace game
