#pragma once

#include <string>

#include "core/GameEnums.h"

namespace engine {
class Text;
}  // namespace engine

/// Wordings that the equipment screens share.
namespace game {

struct StatConfig;

/// What an item's ability does, with its value.
std::string AbilityText(const StatConfig& stat);
std::string RequiredRankText(int rank);
std::string GearLevelText(int level);
/// Writes the rarity's name in its colour.
void ShowRarity(engine::Text& label, Rarity rarity);

}  // namespace game
