/*
 * Turns lost health into stages and gives bosses some shared moves. After each hit UpdateStage
 * measures the health left against m_BossHpStage and caps the result at m_MaxBossStage. That list
 * needs one entry more than there are stages, since a stage lies between two neighbouring bounds.
 */
#include "enemies/framework/Boss.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "match/effects/BattleCamera.h"

namespace game {
namespace {

constexpr Vec3 kSwingCentre{0, 1, 0.5f};
constexpr Vec3 kSwingSize{1, 2, 2};
/// A boss is under fire for its whole fight, so a full white flash would hide its colours for good.
constexpr Color kHitFlash{0.24f, 0.2f, 0.16f, 0.15f};

}  // namespace

Boss::Boss() { m_ShaderDamaged = kHitFlash; }

void Boss::Describe(Fields<Boss>& fields) {
    fields.Inherit<Enemy>();
    fields("m_BossHpStage", &Boss::m_BossHpStage);
}

void Boss::BattleCry() {
    Enemy::BattleCry();
    // The call above runs the virtual form with a delay, so a boss's own set-up is done before it
    // is scaled.
    if (m_BattleScale) SetScale(*m_BattleScale);
}

void Boss::ShakeCamera() { engine::Camera::Main()->GetComponent<CameraShaker>()->Shake(); }

void Boss::StartStrollAround(Vec3 centre, const Stroll& stroll) {
    AIDisableToMove();
    m_TargetingPos = engine::WithY(AIRandomNavmeshLocation(centre, stroll.radius, stroll.minDistance), centre.y);
    m_TrackingTime = stroll.time;
    m_IsMoving = true;
}

void Boss::ReachOut(engine::BoxCollider& box) {
    box.SetCenter(kSwingCentre);
    box.SetSize(kSwingSize);
}

void Boss::DrawBack(engine::BoxCollider& box, Vec3 size) {
    box.SetCenter(engine::kUp);
    box.SetSize(size);
}

void Boss::InitData() {
    Enemy::InitData();
    m_CurrentBossStage = 1;
}

void Boss::OnDamaged(BigNumber damage, DamageType damageType, DamageType2 damageType2) {
    Enemy::OnDamaged(damage, damageType, damageType2);
    UpdateStage();
}

int Boss::GetBossStageByHeath() const {
    const float percent = (m_HP / m_MaxHP * 100).ToFloat();
    int stage = 1;
    // The last bound reached wins, so the list must fall: with 100, 66, 33 and 0, health at 50
    // percent passes two bounds and gives 2, and no health gives 4.
    for (int i = 0; i < std::ssize(m_BossHpStage); ++i) {
        if (percent <= m_BossHpStage[i]) stage = i + 1;
    }
    return stage;
}

float Boss::GetBossHPCurentStagePercent() {
    UpdateStage();
    if (m_MaxBossStage <= 0) return 100;
    const int stage = m_CurrentBossStage;
    return GetHPCurrentPercentByState(m_BossHpStage.at(stage - 1), m_BossHpStage.at(stage), stage);
}

}  // namespace game
