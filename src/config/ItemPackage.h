#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/Recipe.h"
#include "core/GameEnums.h"

namespace game {

/// One bundle of a reward: so much gold, so many recipes, one piece of equipment. The short names are its saved keys.
/// Bundles that come from the configuration are shared: copy one before changing it.
class ItemPackage {
public:
    ItemPackage() = default;
    ItemPackage(ItemType item, int amount, std::optional<std::string> spriteName = {});

    static std::shared_ptr<ItemPackage> Make(ItemType item, int amount);

    void init(ItemType item, int amount);
    void init(ItemType item, int amount, std::string spriteName);
    void initRecipe(std::shared_ptr<Recipe> recipe, int amount);
    void initRecipe(RecipeType type, CharacterType hero, int amount);
    void initEquipItem(ItemType item, int id, int rank, int level);
    void initEquipItem(EquipmentType type, int id, int rank, int level);
    /// The amount will be drawn, from `min` up to but not including `max`, when it is first asked for.
    void initRandomAmount(int min, int max);

    /// What is shown and granted: the base amount with its multiplier and ratio.
    int GetAmount() const;
    void SetAmount(int amount) { am = amount; }
    void AddAmount(int amount);

    ItemType GetItemType() const { return it; }
    const std::shared_ptr<Recipe>& GetRecipe() const { return rc; }
    CharacterType GetRecipeCharacterType() const;
    bool IsUsingK() const { return iK == 1; }
    bool IsRandomAmount() const { return iR == 1; }
    float ModifiedRatio() const { return modifiedRatio; }
    void SetModifiedRatio(float ratio) { modifiedRatio = ratio; }

    void DescribeSaved(SavedFields& fields);

    std::optional<std::string> itc;
    ItemType it{};       ///< GOLD.
    mutable int am = 0;  ///< The base amount; read `GetAmount` instead.
    std::shared_ptr<Recipe> rc;
    int k = 1;   ///< Multiplier.
    int i2 = 0;  ///< Equipment id, or a recipe's hero.
    int i3 = 0;  ///< Equipment rank.
    int i4 = 0;  ///< Equipment level, or the tag of a won level's reward.
    int i5 = 0;
    std::optional<std::string> sp;  ///< Sprite name.
    mutable int iD = 0;             ///< 1 once a random amount has been drawn.
    int iR = 0;                     ///< 1 when the amount is random.
    int iK = 0;

private:
    int amount1 = 0;
    int amount2 = 0;
    float modifiedRatio = 1;
};

using ItemPackages = std::vector<std::shared_ptr<ItemPackage>>;

// Between the three enumerations that name the kinds of equipment. Empty for any other value.
std::optional<ItemType> ItemTypeOf(RecipeType type);
std::optional<ItemType> ItemTypeOf(EquipmentType type);
std::optional<RecipeType> RecipeTypeOf(ItemType item);
std::optional<EquipmentType> EquipmentTypeOf(ItemType item);

}  // namespace game
