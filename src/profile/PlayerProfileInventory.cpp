/*
 * Keeps the player's equipment and recipes. An item is filed in eqi, in the list of its kind and,
 * unless it is a wing, in the list of its hero. Store does the filing, both for items made by
 * AddNewItem and for saved ones that Restore rebuilds, and Remove undoes it. Heroes refer to what
 * they wear by inventory ID, so Equip takes IDs and looks both sides up. Craft draws a rarity,
 * then a configuration of that rarity, and adds the item like any other.
 */
#include "config/GameData.h"
#include "core/ChanceTable.h"
#include "core/GameTypes.h"
#include "profile/CharacterProfileData.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"
#include "profile/RecordLists.h"

namespace game {
namespace {

// Both ends belong to the range, so 1001, 1002 and 1003 are dropped at a load even if they still
// have a configuration.
constexpr int kFirstRetiredWeapon = 1001;
constexpr int kLastRetiredWeapon = 1003;
// The order gives the rates their meaning: the first rate passed to RandomRarity is for COMMON,
// the fourth for LEGEND.
constexpr std::array kRarities{Rarity::COMMON, Rarity::RARE, Rarity::EPIC, Rarity::LEGEND};
// Stands for a hero without a group. GroupOf returns it so that readers get empty lists, and
// GetCharacterEquipmentGroup recognises it by its address. It has to stay empty.
const CharacterEquipmentGroup kNoGroup;

/// Weapons and wings have been taken out of the game before. A missing helmet or armor is a fault instead.
bool IsRetired(const EquipmentItemData& item) {
    const auto data = GameData::Instance();
    if (item.dvt == EquipmentType::WING) return !data->Wings().Find(item.did);
    if (item.dvt != EquipmentType::WEAPON) return false;
    return !data->GetWeaponConfigData(item.did) || (item.did >= kFirstRetiredWeapon && item.did <= kLastRetiredWeapon);
}

// Searches any list of items by inventory ID and returns null if none matches. The ID is a member
// of the base InventoryItemData, so one template serves each kind and eqi as well.
template <class Item>
std::shared_ptr<Item> FindItem(const PlayerProfile::List<Item>& items, int inventoryID) {
    return FindRecord(items, inventoryID, &InventoryItemData::id);
}

// Takes the list by value, so the erasing touches a copy and the profile keeps its worn items. The
// items themselves are shared with the profile.
template <class Item>
PlayerProfile::List<Item> NotWorn(PlayerProfile::List<Item> items) {
    std::erase_if(items, [](const auto& item) { return item->IsUsing(); });
    return items;
}

}  // namespace

CharacterEquipmentGroup* PlayerProfile::GetCharacterEquipmentGroup(int characterID) {
    const auto* group = &GroupOf(static_cast<CharacterType>(characterID));
    // Null keeps callers from writing into the shared empty group. The const_cast is sound because
    // the remaining groups are members of this object, which is not const here.
    return group == &kNoGroup ? nullptr : const_cast<CharacterEquipmentGroup*>(group);
}

const CharacterEquipmentGroup& PlayerProfile::GroupOf(CharacterType hero) const {
    switch (hero) {
        case CharacterType::LARZ: return m_Larz_EquipmentItems;
        case CharacterType::HANK: return m_Hank_EquipmentItems;
        case CharacterType::FENRIR: return m_Fenrir_EquipmentItems;
        case CharacterType::ADA: return m_Ada_EquipmentItems;
        default: return kNoGroup;
    }
}

// Chooses the profile's list by item type, which works because each list type occurs once in the
// tie; a second list of the same type would not compile. The member templates are defined in this
// file, so other files cannot instantiate them.
template <class Item>
PlayerProfile::List<Item>& PlayerProfile::KindList() {
    return std::get<List<Item>&>(std::tie(m_WeaponData, m_HelmetData, m_ArmorData, m_WingData));
}

// Returns the list of the hero that the item belongs to, or null for a wing or a hero without a
// group; the callers then skip this filing.
template <class Item>
PlayerProfile::List<Item>* PlayerProfile::HeroList(const Item& item) {
    // Decided at compile time, because a group has no list of wings and std::get would not compile
    // for one.
    if constexpr (!std::is_same_v<Item, WingData>) {
        if (auto* group = GetCharacterEquipmentGroup(item.GetCharacterID())) {
            return &std::get<List<Item>&>(std::tie(group->weaponDatas, group->helmetDatas, group->armorDatas));
        }
    }
    return nullptr;
}

template <class Item>
void PlayerProfile::AddToCharacter(const std::shared_ptr<Item>& item) {
    if (auto* list = HeroList(*item)) list->push_back(item);
}

// Takes the pointer by value, since a reference into the very list being erased from could change
// or dangle while the elements move.
template <class Item>
void PlayerProfile::RemoveFromCharacter(std::shared_ptr<Item> item) {
    if (auto* list = HeroList(*item)) std::erase(*list, item);
}

template <class Item>
void PlayerProfile::Store(const std::shared_ptr<Item>& item) {
    // First: it throws for a weapon without a configuration.
    AddToCharacter(item);
    // From here on the list of the kind and the list of the hero share one object, so a later
    // change to the item shows in both.
    KindList<Item>().push_back(item);
    AddEquipmentItemToInventory(item);
}

// Makes an item, files it and returns the inventory ID under which Equip and the lookups find it.
template <class Item>
int PlayerProfile::AddNewItem(int id, int level, int rank) {
    const auto item = std::make_shared<Item>();
    item->init(id, level, rank);
    Store(item);
    // The number is drawn after Store, so an item that Store refuses with an exception uses none
    // up. The lists hold the same object and see the ID at once.
    item->SetInventoryID(GenerateNextInventoryID());
    return item->id;
}

// Builds an item of its full type from a saved record and keeps the saved inventory ID, so what
// heroes wear still resolves.
template <class Item>
void PlayerProfile::Restore(const EquipmentItemData& saved) {
    const auto item = std::make_shared<Item>();
    // Only the base part is copied; LoadConfigData then looks up the rest by what was copied and
    // has to come second.
    static_cast<EquipmentItemData&>(*item) = saved;
    item->LoadConfigData();
    Store(item);
}

// Takes the item out of each list that Store put it in; null is accepted and does nothing. The
// argument must not refer to an element of those lists, which is why the public methods take their
// pointers by value.
template <class Item>
void PlayerProfile::Remove(const std::shared_ptr<Item>& item) {
    if (!item) return;
    RemoveEquipmentItemFromInventory(*item);
    std::erase(KindList<Item>(), item);
    RemoveFromCharacter(item);
}

// Rebuilds the lists by kind and by hero from eqi, dropping retired items on the way. Restored
// items are new objects, so pointers taken before this call no longer refer to the profile's
// items, while inventory IDs stay good.
void PlayerProfile::InitInventoryEquipmentItem() {
    m_WeaponData.clear();
    m_HelmetData.clear();
    m_ArmorData.clear();
    m_WingData.clear();
    for (auto* group :
         {&m_Larz_EquipmentItems, &m_Hank_EquipmentItems, &m_Fenrir_EquipmentItems, &m_Ada_EquipmentItems}) {
        group->ClearAll();
    }

    // The old list is moved out first, because Store adds to eqi during the loop. Iterating over
    // eqi itself would break when it grows, and would meet the new items too.
    for (const auto& saved : std::exchange(eqi, {})) {
        if (IsRetired(*saved)) continue;
        switch (saved->dvt) {
            case EquipmentType::WEAPON: Restore<WeaponData>(*saved); break;
            case EquipmentType::HELMET: Restore<HelmetData>(*saved); break;
            case EquipmentType::ARMOR: Restore<ArmorData>(*saved); break;
            case EquipmentType::WING: Restore<WingData>(*saved); break;
            // An item of an unknown kind is kept in eqi, so it is not lost, but it appears in no
            // list by kind or hero.
            default: AddEquipmentItemToInventory(saved);
        }
    }
}

// Raises the counter, then returns it: after 9 comes 10. Loading lifts the counter to the highest
// saved ID, so new items do not collide with old ones.
int PlayerProfile::GenerateNextInventoryID() {
    SaturatingAdd(nivt, 1);
    return nivt;
}

int PlayerProfile::AddNewWeaponn(int id, int level, int rank) { return AddNewItem<WeaponData>(id, level, rank); }
int PlayerProfile::AddNewHelmet(int id, int level, int rank) { return AddNewItem<HelmetData>(id, level, rank); }
int PlayerProfile::AddNewArmor(int id, int level, int rank) { return AddNewItem<ArmorData>(id, level, rank); }
int PlayerProfile::AddNewWing(int id, int level, int rank) { return AddNewItem<WingData>(id, level, rank); }

int PlayerProfile::AddEquipmentItem(int id, EquipmentType equipmentType) {
    switch (equipmentType) {
        case EquipmentType::WEAPON: return AddNewWeapon(id, 1, 1);
        case EquipmentType::HELMET: return AddNewHelmet(id, 1, 1);
        case EquipmentType::ARMOR: return AddNewArmor(id, 1, 1);
        case EquipmentType::WING: return AddNewWing(id, 1, 1);
        // Callers have to be ready for kNoItem in place of an inventory ID.
        default: return CharacterProfileData::kNoItem;
    }
}

void PlayerProfile::AddWeaponToCharacter(const std::shared_ptr<WeaponData>& item) { AddToCharacter(item); }
void PlayerProfile::AddHelmetToCharacter(const std::shared_ptr<HelmetData>& item) { AddToCharacter(item); }
void PlayerProfile::AddArmorToCharacter(const std::shared_ptr<ArmorData>& item) { AddToCharacter(item); }

// Adds a random item of the given kind at level 1 and rank 1 and returns its inventory ID. With
// ALL the draw covers each hero's equipment, otherwise only that of the given hero.
int PlayerProfile::Craft(EquipmentType kind, CharacterType hero, Rates rates) {
    const Rarity rarity = RandomRarity(rates);
    const auto data = GameData::Instance();
    const auto* config = hero == CharacterType::ALL ? data->GetRandomEquipmentConfigData(kind, rarity)
                                                    : data->GetRandomHeroEquipment(hero, kind, rarity);
    // If the tables have nothing of this kind and rarity, nothing is added and kNoItem is
    // returned; the rarity is not drawn again.
    return config ? AddEquipmentItem(config->id, kind) : CharacterProfileData::kNoItem;
}

Rarity PlayerProfile::RandomRarity(Rates rates) {
    ChanceTable<Rarity> table;
    // Rates beyond the fourth are ignored, and a rarity without a rate never enters the table.
    for (size_t i = 0; i < std::min(rates.size(), kRarities.size()); ++i) {
        // Weights are whole hundredths, with the rest cut off: 0.25 becomes 25, 0.125 becomes 12,
        // and a rate below 0.01 becomes 0.
        table.AddItem(kRarities[i], static_cast<int>(rates[i] * 100));
    }
    const Rarity rarity = table.GetRandomItem();
    Log::Info("{}", engine::EnumName(rarity));
    return rarity;
}

std::shared_ptr<EquipmentItemData> PlayerProfile::GetEquipmentItemByInventoryID(int iID) const {
    return FindItem(eqi, iID);
}

// Searches only the list of the given kind, so the right ID with the wrong kind gives null.
std::shared_ptr<EquipmentItemData> PlayerProfile::GetEquipmentItem(int inventoryID, EquipmentType kind) const {
    switch (kind) {
        case EquipmentType::WEAPON: return GetWeaponByInventoryID(inventoryID);
        case EquipmentType::HELMET: return GetHelmetByInventoryID(inventoryID);
        case EquipmentType::ARMOR: return GetArmorByInventoryID(inventoryID);
        case EquipmentType::WING: return GetWingByInventoryID(inventoryID);
        default: return nullptr;
    }
}

std::shared_ptr<WeaponData> PlayerProfile::GetWeaponByInventoryID(int inventoryID) const {
    return FindItem(m_WeaponData, inventoryID);
}
std::shared_ptr<HelmetData> PlayerProfile::GetHelmetByInventoryID(int inventoryID) const {
    return FindItem(m_HelmetData, inventoryID);
}
std::shared_ptr<ArmorData> PlayerProfile::GetArmorByInventoryID(int inventoryID) const {
    return FindItem(m_ArmorData, inventoryID);
}
std::shared_ptr<WingData> PlayerProfile::GetWingByInventoryID(int inventoryID) const {
    return FindItem(m_WingData, inventoryID);
}

// Null if the hero is not owned, and also if wp names no weapon in the list.
std::shared_ptr<WeaponData> PlayerProfile::GetSelectedWeaponByCharacter(int characterID) const {
    const auto hero = GetCharacterProfile(characterID);
    return hero ? GetWeaponByInventoryID(hero->wp) : nullptr;
}

PlayerProfile::List<WeaponData> PlayerProfile::GetAllUnUsingWeapons() const { return NotWorn(m_WeaponData); }
PlayerProfile::List<HelmetData> PlayerProfile::GetAllUnUsingHelmets() const { return NotWorn(m_HelmetData); }
PlayerProfile::List<ArmorData> PlayerProfile::GetAllUnUsingArmors() const { return NotWorn(m_ArmorData); }
PlayerProfile::List<WingData> PlayerProfile::GetAllUnUsingWings() const { return NotWorn(m_WingData); }

// Returns a reference to the profile's own list, which changes as weapons come and go. Copy it
// before adding or removing weapons in a loop over it.
const PlayerProfile::List<WeaponData>& PlayerProfile::GetWeaponsByCharacterID(int characterID) const {
    return GroupOf(static_cast<CharacterType>(characterID)).weaponDatas;
}

void PlayerProfile::RemoveEquipmentItem(int inventoryID, EquipmentType equipmentType) {
    switch (equipmentType) {
        case EquipmentType::WEAPON: RemoveWeapon(inventoryID); break;
        case EquipmentType::HELMET: RemoveHelmet(inventoryID); break;
        case EquipmentType::ARMOR: RemoveArmor(inventoryID); break;
        case EquipmentType::WING: RemoveWing(inventoryID); break;
        default: break;
    }
}

// Goes by ID and kind, so a copy of the item's data is enough to remove the stored one.
void PlayerProfile::RemoveEquipmentItem(const EquipmentItemData& item) { RemoveEquipmentItem(item.id, item.dvt); }
void PlayerProfile::RemoveWeapon(std::shared_ptr<WeaponData> weaponData) { Remove(weaponData); }
void PlayerProfile::RemoveHelmet(std::shared_ptr<HelmetData> helmetData) { Remove(helmetData); }
void PlayerProfile::RemoveArmor(std::shared_ptr<ArmorData> armorData) { Remove(armorData); }
void PlayerProfile::RemoveAccessory(std::shared_ptr<WingData> accessory) { Remove(accessory); }

void PlayerProfile::RemoveEquipmentItemFromInventory(const EquipmentItemData& equipmentItem) {
    // Matched by ID and not by address. If no item has the ID, the search yields null, which
    // matches no entry, and eqi stays as it is.
    std::erase(eqi, FindItem(eqi, equipmentItem.id));
}

// These three touch only the hero's list; the item stays in eqi and in the list of its kind. The
// pointer must not be null, as the hero is read from the item.
void PlayerProfile::RemoveWeaponFromCharacterInventory(std::shared_ptr<WeaponData> item) { RemoveFromCharacter(item); }
void PlayerProfile::RemoveHelmetFromCharacterInventory(std::shared_ptr<HelmetData> item) { RemoveFromCharacter(item); }
void PlayerProfile::RemoveArmorFromCharacterInventory(std::shared_ptr<ArmorData> item) { RemoveFromCharacter(item); }

void PlayerProfile::Equip(EquipmentType kind, int cid, int inventoryID) {
    const auto hero = GetCharacterProfile(cid);
    const auto item = GetEquipmentItem(inventoryID, kind);
    // Checked before either side is changed, so that no hero points to a missing item and no item
    // is marked as worn without a wearer.
    if (!hero || !item) return;
    switch (kind) {
        case EquipmentType::WEAPON: hero->EquipWeapon(inventoryID); break;
        case EquipmentType::HELMET: hero->EquipHelmet(inventoryID); break;
        case EquipmentType::ARMOR: hero->EquipArmor(inventoryID); break;
        case EquipmentType::WING: hero->EquipWing(inventoryID); break;
        default: break;
    }
    item->Use(true);
}

void PlayerProfile::EquipItem(EquipmentType equipmentType, CharacterType characterType, int inventoryID) {
    // A wing goes to the selected hero, whatever characterType says, since wings are not tied to a
    // hero.
    const CharacterType wearer = equipmentType == EquipmentType::WING ? sldc : characterType;
    Equip(equipmentType, static_cast<int>(wearer), inventoryID);
    SaveDataToLocal(false);
}

void PlayerProfile::AddRecipe(std::shared_ptr<Recipe> recipe) {
    // There is one stack for each pair of type and hero. A first recipe is stored as the very
    // object passed in, so the caller's pointer then refers to the stack.
    if (const auto stack = GetRecipe(recipe->tp, recipe->ct)) {
        SaturatingAdd(stack->am, recipe->am);
    } else {
        rcp.push_back(std::move(recipe));
    }
}

void PlayerProfile::AddRecipe(RecipeType recipeType, CharacterType recipeCharType, int amount) {
    AddRecipe(std::make_shared<Recipe>(recipeType, recipeCharType, amount));
}

std::shared_ptr<Recipe> PlayerProfile::GetRecipe(RecipeType type, CharacterType cType) const {
    return FindRecord(rcp, std::pair(type, cType), [](const auto& stack) { return std::pair(stack->tp, stack->ct); });
}

int PlayerProfile::GetRecipeAmount(RecipeType type, CharacterType cType) const {
    const auto stack = GetRecipe(type, cType);
    return stack ? stack->am : 0;
}

// Without a stack the answer is false, even for an amount of 0.
bool PlayerProfile::IsGoodToConsumeRecipe(RecipeType type, CharacterType cType, int amount) const {
    const auto stack = GetRecipe(type, cType);
    return stack && stack->am >= amount;
}

void PlayerProfile::ConsumeRecipe(const Recipe& recipe, int amount) {
    for (const auto& stack : rcp) {
        // Spend takes the full amount or nothing, so a stack of 3 asked for 5 keeps its 3.
        if (stack->tp == recipe.tp && stack->ct == recipe.ct) Spend(stack->am, amount);
    }
}

int PlayerProfile::AddRandomWeapon(Rates rates) { return Craft(EquipmentType::WEAPON, CharacterType::ALL, rates); }
int PlayerProfile::AddRandomLarzWeapon(Rates rates) { return Craft(EquipmentType::WEAPON, CharacterType::LARZ, rates); }
int PlayerProfile::AddRandomHankWeapon(Rates rates) { return Craft(EquipmentType::WEAPON, CharacterType::HANK, rates); }
int PlayerProfile::AddRandomFenrirWeapon(Rates rates) {
    return Craft(EquipmentType::WEAPON, CharacterType::FENRIR, rates);
}
int PlayerProfile::AddRandomAdaWeapon(Rates rates) { return Craft(EquipmentType::WEAPON, CharacterType::ADA, rates); }
int PlayerProfile::AddRandomHelmet(Rates rates) { return Craft(EquipmentType::HELMET, CharacterType::ALL, rates); }
int PlayerProfile::AddRandomLarzHelmet(Rates rates) { return Craft(EquipmentType::HELMET, CharacterType::LARZ, rates); }
int PlayerProfile::AddRandomHankHelmet(Rates rates) { return Craft(EquipmentType::HELMET, CharacterType::HANK, rates); }
int PlayerProfile::AddRandomFenrirHelmet(Rates rates) {
    return Craft(EquipmentType::HELMET, CharacterType::FENRIR, rates);
}
int PlayerProfile::AddRandomAdaHelmet(Rates rates) { return Craft(EquipmentType::HELMET, CharacterType::ADA, rates); }
int PlayerProfile::AddRandomArmor(Rates rates) { return Craft(EquipmentType::ARMOR, CharacterType::ALL, rates); }
int PlayerProfile::AddRandomLarzArmor(Rates rates) { return Craft(EquipmentType::ARMOR, CharacterType::LARZ, rates); }
int PlayerProfile::AddRandomHankArmor(Rates rates) { return Craft(EquipmentType::ARMOR, CharacterType::HANK, rates); }
int PlayerProfile::AddRandomFenrirArmor(Rates rates) {
    return Craft(EquipmentType::ARMOR, CharacterType::FENRIR, rates);
}
int PlayerProfile::AddRandomAdaArmor(Rates rates) { return Craft(EquipmentType::ARMOR, CharacterType::ADA, rates); }
int PlayerProfile::AddRandomWing(Rates rates) { return Craft(EquipmentType::WING, CharacterType::ALL, rates); }
// The hero only narrows the configurations to draw from; the finished wing is not filed under that
// hero.
int PlayerProfile::AddRandomLarzWing(Rates rates) { return Craft(EquipmentType::WING, CharacterType::LARZ, rates); }
int PlayerProfile::AddRandomHankWing(Rates rates) { return Craft(EquipmentType::WING, CharacterType::HANK, rates); }
int PlayerProfile::AddRandomFenrirWing(Rates rates) { return Craft(EquipmentType::WING, CharacterType::FENRIR, rates); }
int PlayerProfile::AddRandomAdaWing(Rates rates) { return Craft(EquipmentType::WING, CharacterType::ADA, rates); }
void PlayerProfile::EquipWeapon(int cid, int inventoryID) { Equip(EquipmentType::WEAPON, cid, inventoryID); }
void PlayerProfile::EquipHelmet(int cid, int inventoryID) { Equip(EquipmentType::HELMET, cid, inventoryID); }
void PlayerProfile::EquipArmor(int cid, int inventoryID) { Equip(EquipmentType::ARMOR, cid, inventoryID); }
void PlayerProfile::EquipWing(int cid, int inventoryID) { Equip(EquipmentType::WING, cid, inventoryID); }

}  // namespace game
