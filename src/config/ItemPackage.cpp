/*
 * Fills reward bundles, draws and scales their amounts, and maps between item, equipment and
 * recipe types. The init methods overwrite only some fields, so an object used again keeps the
 * rest. GetAmount settles a random amount on its first call and stores it, so the bundle changes
 * although the method is const. Mapping goes through one table, where a value without a row gives
 * an empty optional.
 */
#include "config/ItemPackage.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/GameTypes.h"
#include "core/Saturate.h"
#include "core/SavedFields.h"
#include "engine/base/Random.h"

namespace game {
namespace {

struct EquipmentKind {
    EquipmentType equipment;
    ItemType item;
    RecipeType recipe;
    ItemType recipeItem;
};

// Each value stands once in its column, so a lookup can run either way and come back to the same
// row.
constexpr std::array<EquipmentKind, 4> kKinds{{
    {EquipmentType::WEAPON, ItemType::WEAPON, RecipeType::Weapon, ItemType::WEAPON_RECIPE},
    {EquipmentType::HELMET, ItemType::HELMET, RecipeType::Helmet, ItemType::HELMET_RECIPE},
    {EquipmentType::ARMOR, ItemType::ARMOR, RecipeType::Armor, ItemType::ARMOR_RECIPE},
    {EquipmentType::WING, ItemType::WING, RecipeType::Wing, ItemType::WING_RECIPE},
}};

template <class From, class To>
std::optional<To> Convert(From value, From EquipmentKind::*from, To EquipmentKind::*to) {
    const auto kind = std::ranges::find(kKinds, value, from);
    return kind != kKinds.end() ? std::optional((*kind).*to) : std::nullopt;
}

}  // namespace

// The result is the recipe's own item, not the finished piece: Wing gives WING_RECIPE, while
// EquipmentType::WING gives WING.
std::optional<ItemType> ItemTypeOf(RecipeType type) {
    return Convert(type, &EquipmentKind::recipe, &EquipmentKind::recipeItem);
}

std::optional<ItemType> ItemTypeOf(EquipmentType type) {
    return Convert(type, &EquipmentKind::equipment, &EquipmentKind::item);
}

std::optional<RecipeType> RecipeTypeOf(ItemType item) {
    return Convert(item, &EquipmentKind::recipeItem, &EquipmentKind::recipe);
}

std::optional<EquipmentType> EquipmentTypeOf(ItemType item) {
    return Convert(item, &EquipmentKind::item, &EquipmentKind::equipment);
}

ItemPackage::ItemPackage(ItemType item, int amount, std::optional<std::string> spriteName)
    : it(item), am(amount), sp(std::move(spriteName)) {}

std::shared_ptr<ItemPackage> ItemPackage::Make(ItemType item, int amount) {
    return std::make_shared<ItemPackage>(item, amount);
}

void ItemPackage::init(ItemType item, int amount) {
    it = item;
    am = amount;
}

void ItemPackage::init(ItemType item, int amount, std::string spriteName) {
    init(item, amount);
    sp = std::move(spriteName);
}

// The recipe must not be null. Its type is read before the pointer is moved away, and a type
// without a row keeps the old `it`. Only the overload below sets i2.
void ItemPackage::initRecipe(std::shared_ptr<Recipe> recipe, int amount) {
    init(ItemTypeOf(recipe->tp).value_or(it), amount);
    rc = std::move(recipe);
}

void ItemPackage::initRecipe(RecipeType type, CharacterType hero, int amount) {
    initRecipe(std::make_shared<Recipe>(Recipe{type, hero, amount}), amount);
    i2 = static_cast<int>(hero);
}

void ItemPackage::initEquipItem(ItemType item, int id, int rank, int level) {
    it = item;
    i2 = id;
    i3 = rank;
    i4 = level;
}

void ItemPackage::initEquipItem(EquipmentType type, int id, int rank, int level) {
    initEquipItem(ItemTypeOf(type).value_or(it), id, rank, level);
}

// Clearing iD makes the next GetAmount draw again, even if a number was already drawn.
void ItemPackage::initRandomAmount(int min, int max) {
    amount1 = min;
    amount2 = max;
    iD = 0;
    iR = 1;
}

int ItemPackage::GetAmount() const {
    if (iR != 0 && iD != 1) {
        am = engine::Random::Range(amount1, amount2);
        iD = 1;
    }
    using Limits = std::numeric_limits<int>;
    // Multiplying as double keeps am * k from overflowing int, and the clamp comes before the cast
    // because converting an out-of-range double is undefined. The fraction is dropped: am 5, k 3
    // and ratio 1.5 make 22.5, so 22.
    return static_cast<int>(
        std::clamp<double>(static_cast<double>(am) * k * modifiedRatio, Limits::min(), Limits::max()));
}

void ItemPackage::AddAmount(int amount) { SaturatingAdd(am, amount); }

void ItemPackage::DescribeSaved(SavedFields& fields) {
    fields("itc", itc);
    fields("it", it);
    fields("am", am);
    fields("rc", rc);
    fields("k", k);
    fields("i2", i2);
    fields("i3", i3);
    fields("i4", i4);
    fields("i5", i5);
    fields("sp", sp);
    fields("iD", iD);
    fields("iR", iR);
    fields("iK", iK);
}

CharacterType ItemPackage::GetRecipeCharacterType() const { return rc ? rc->ct : CharacterType::ALL; }

}  // namespace game
