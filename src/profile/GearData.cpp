/*
 * Answers what a gear gives by finding its configuration through the saved id, keeping that
 * pointer for later calls, and reading the value and text at the current level.
 */
#include "profile/GearData.h"

#include "config/GameData.h"
#include "core/SavedFields.h"
#include "core/StatType.h"

namespace game {

void GearData::DescribeSaved(SavedFields& fields) {
    fields("i", i);
    fields("l", l);
}

void GearData::Init(int id, int level) {
    i = id;
    l = level;
    m_GearDataConfig = GameData::Instance()->GetGearConfigData(i);
}

void GearData::Fix() { l = std::min(l, kMaxLevel); }

const GearDataConfig* GearData::GetGearDataConfig() const {
    // A gear read from saved text has only its id and level, so the first use fetches the pointer
    // here; an id without configuration stays null.
    if (!m_GearDataConfig) m_GearDataConfig = GameData::Instance()->GetGearConfigData(i);
    return m_GearDataConfig;
}

const GearDataConfig& GearData::Config() const {
    if (!GetGearDataConfig()) throw std::out_of_range(fmt::format("no gear {}", i));
    return *m_GearDataConfig;
}

float GearData::GetGearValue() const { return Config().GetGearValue(l); }
StatType GearData::GetGearStatType() const { return Config().statType; }
std::string GearData::GetGearDescription() const { return Config().GetGearDescription(l); }

}  // namespace game
