#include "config/PetRecords.h"

namespace game {

void CourierDataConfig::LevelUp() {
    if (lv >= m_MaxLevel) return;
    ++lv;
    Grow();
}

void CourierDataConfig::Update(int level) {
    SetUnlock();
    lv = level;
    m_Speed = m_BaseSpeed;
    m_Vision = m_BaseVision;
    // The level comes from a save: growing without a bound would overflow.
    for (int step = 0; step < std::min(level, m_MaxLevel); ++step) Grow();
}

void CourierDataConfig::Grow() {
    m_Speed += m_Speed * m_SIPercent / 100;
    m_Vision += m_Vision * m_VIPercent / 100;
}

}  // namespace game
