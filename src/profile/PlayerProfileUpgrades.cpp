/*
 * Levels up and ranks up equipment and keeps the counters and missions that go with it. Tables
 * with one row per kind of equipment pair a profile counter with a mission, so the same few
 * methods serve weapons, helmets, armor and wings. Levels and crafts are counted by number, ranks
 * by the highest reached.
 */
#include "core/GameTypes.h"
#include "core/MissionTargets.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"

namespace game {
namespace {

/// Something done to one kind of equipment: where it is counted, and the mission that hears of it.
struct Deed {
    // Points to a member, not to a value, so one constant table serves any profile.
    int PlayerProfile::*counter;
    MissionTargetID mission;
};

/// In the order of `EquipmentType`.
using DeedByKind = std::array<Deed, 4>;

// The row is chosen by the number of the kind, so swapped rows would credit helmets to weapons
// without any error.
constexpr DeedByKind kCrafts{{
    {&PlayerProfile::tcw, MissionTargetID::CRAFT_WEAPON},
    {&PlayerProfile::tch, MissionTargetID::CRAFT_HELMET},
    {&PlayerProfile::tca, MissionTargetID::CRAFT_ARMOR},
    {&PlayerProfile::tcwg, MissionTargetID::CRAFT_WING},
}};

constexpr DeedByKind kLevelUps{{
    {&PlayerProfile::tuw, MissionTargetID::LEVEL_UP_WEAPON},
    {&PlayerProfile::tuh, MissionTargetID::LEVEL_UP_HELMET},
    {&PlayerProfile::tua, MissionTargetID::LEVEL_UP_ARMOR},
    {&PlayerProfile::tuwg, MissionTargetID::LEVEL_UP_WING},
}};

constexpr DeedByKind kHighestRanks{{
    {&PlayerProfile::hwr, MissionTargetID::WEAPON_RANK},
    {&PlayerProfile::hhr, MissionTargetID::HELMET_RANK},
    {&PlayerProfile::har, MissionTargetID::ARMOR_RANK},
    {&PlayerProfile::hwgr, MissionTargetID::WING_RANK},
}};

// A kind outside the four rows makes at() throw instead of reading past the table.
const Deed& Of(const DeedByKind& deeds, EquipmentType kind) { return deeds.at(static_cast<size_t>(kind)); }

// The counter is raised before the mission is told, so that anyone reading it in response sees the
// new total.
void Count(PlayerProfile& profile, const Deed& deed) {
    SaturatingAdd(profile.*deed.counter, 1);
    profile.NotifyMission(deed.mission, "1");
}

}  // namespace

// An unknown item changes neither counter nor mission. Nothing is saved here.
void PlayerProfile::LevelUpItem(int inventoryID, EquipmentType et) {
    const auto item = GetEquipmentItem(inventoryID, et);
    if (!item) return;
    item->LevelUp(1);
    MarkLevelUp(et);
}

// The variant that saves; RankUpWeapon and its siblings call RankUp directly and leave saving to
// the caller.
void PlayerProfile::RankUpItem(int inventoryID, EquipmentType equipmentType) {
    RankUp(inventoryID, equipmentType);
    SaveDataToLocal(false);
}

void PlayerProfile::RankUp(int inventoryID, EquipmentType kind) {
    const auto item = GetEquipmentItem(inventoryID, kind);
    if (!item) return;
    item->RankUp(1);
    const Deed& deed = Of(kHighestRanks, kind);
    // Read after the rank-up, so the new rank counts. With a record of 5, an item rising from 2 to
    // 3 leaves it at 5, yet the mission is still told "1", a step and not the rank.
    this->*deed.counter = std::max(this->*deed.counter, item->rk);
    NotifyMission(deed.mission, "1");
}

void PlayerProfile::MarkLevelUp(EquipmentType kind) { Count(*this, Of(kLevelUps, kind)); }
void PlayerProfile::MarkCraft(EquipmentType kind) { Count(*this, Of(kCrafts, kind)); }

void PlayerProfile::LevelUpWeapon(int inventoryID) { LevelUpItem(inventoryID, EquipmentType::WEAPON); }
void PlayerProfile::LevelUpHelmet(int inventoryID) { LevelUpItem(inventoryID, EquipmentType::HELMET); }
void PlayerProfile::LevelUpArmor(int inventoryID) { LevelUpItem(inventoryID, EquipmentType::ARMOR); }
void PlayerProfile::LevelUpWing(int inventoryID) { LevelUpItem(inventoryID, EquipmentType::WING); }
// These only count and notify; no item is touched. LevelUpWeapon and its siblings already do this,
// so calling both would count one level twice.
void PlayerProfile::MarkLevelUpWeapon() { MarkLevelUp(EquipmentType::WEAPON); }
void PlayerProfile::MarkLevelUpHelmet() { MarkLevelUp(EquipmentType::HELMET); }
void PlayerProfile::MarkLevelUpArmor() { MarkLevelUp(EquipmentType::ARMOR); }
void PlayerProfile::MarkLevelUpWing() { MarkLevelUp(EquipmentType::WING); }
void PlayerProfile::RankUpWeapon(int inventoryID) { RankUp(inventoryID, EquipmentType::WEAPON); }
void PlayerProfile::RankUpHelmet(int inventoryID) { RankUp(inventoryID, EquipmentType::HELMET); }
void PlayerProfile::RankUpArmor(int inventoryID) { RankUp(inventoryID, EquipmentType::ARMOR); }
void PlayerProfile::RankUpWing(int inventoryID) { RankUp(inventoryID, EquipmentType::WING); }
// Crafting is likewise only recorded here; creating the item is not part of it.
void PlayerProfile::MarkCraftWeapon() { MarkCraft(EquipmentType::WEAPON); }
void PlayerProfile::MarkCraftHelmet() { MarkCraft(EquipmentType::HELMET); }
void PlayerProfile::MarkCraftArmor() { MarkCraft(EquipmentType::ARMOR); }
void PlayerProfile::MarkCraftWing() { MarkCraft(EquipmentType::WING); }

}  // namespace game
