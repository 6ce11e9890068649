#pragma once

#include "config/ItemPackage.h"
#include "match/combat/Creature.h"

/// Pays what the hero or his courier picks up into the profile and the match's earnings.
namespace game {

inline constexpr char kLootEffect[] = "Effect_PickupLevelUp";

int WithPremiumBonus(BigNumber amount);
/// `bonus` is in percent, on top of the VIP bonus.
void EarnGold(BigNumber amount, int bonus);
void EarnFood(int amount);
void EarnGadium(int amount);
void EarnRecipe(RecipeType type, CharacterType hero);
void EarnEquipment(int id, EquipmentType type);
void EarnPackage(const ItemPackage& package);
void ShowEffectOn(Creature& collector, std::string_view name);

}  // namespace game
