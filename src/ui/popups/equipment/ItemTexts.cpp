/*
 * Fills templates from GameData and GameText with a stat value, rank or level, so the wording
 * stays in the text data.
 */
#include "ui/popups/equipment/ItemTexts.h"

#include "config/GameData.h"
#include "core/GameTypes.h"
#include "engine/base/Text.h"
#include "engine/ui/Text.h"
#include "ui/CommonTexts.h"

namespace game {
namespace {

constexpr int kTextRequiredRank = 66;

}  // namespace

std::string AbilityText(const StatConfig& stat) {
    return engine::Format(GameData::Instance()->GetStatDescriptionFormat(stat.statType), stat.value);
}

std::string RequiredRankText(int rank) { return engine::Format(GameText(kTextRequiredRank), rank); }

std::string GearLevelText(int level) { return fmt::format("{} {}", GameText(kLevelTextID), level); }

void ShowRarity(engine::Text& label, Rarity rarity) {
    // The word is the enumerator's own name and not a GameText entry, so renaming an enumerator
    // changes it on screen.
    label.SetText(engine::EnumName(rarity));
    label.SetColor(GameData::GetRarityColor(rarity));
}

}  // namespace game
