/*
 * Looks up the texts of stats and talents by id at each call, so they follow the language that is
 * currently loaded.
 */
#include "config/HeroRecords.h"

#include "config/GameData.h"
#include "engine/base/Text.h"

namespace game {

std::string StatDescription::GetDescriptionFormat() const { return GameText(descriptionID); }

std::string SkillConfig::GetDescriptionFormat() const { return GameText(descriptionID); }

std::string SkillConfig::GetDescription(float value) const { return engine::Format(GetDescriptionFormat(), value); }

}  // namespace game
