#include "enemies/framework/Boss.h"

namespace game {

void Boss::Describe(Fields<Boss>& fields) {
    fields.Inherit<Enemy>();
    fields("m_BossHpStage", &Boss::m_BossHpStage);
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
