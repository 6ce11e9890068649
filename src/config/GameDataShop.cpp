/*
 * Builds the shop's packs from literal offers and answers lookups on them. The Load methods turn
 * offers into IAPPackage records through MakePack, then hand them to AddIAPPackage or
 * AddNumberedPackage, which store each pack in m_Catalogue and list its address in m_IAPPackages.
 * Several loaders keep that same pointer in a list of their own, so a sale, starter or hero pack
 * is found both there and in the general list. Automatic numbers depend on how many packs are
 * already listed, so the order of the Load calls decides them. The ad rewards are worked out apart
 * from the catalogue, from constants.
 */
#include "config/GameData.h"
#include "core/GameTypes.h"

namespace game {
namespace {

using enum IAP_TYPE;
using enum ItemType;

constexpr int kPackTitle = 1;
constexpr int kStarterTitle = 114;
constexpr int kNoDescription = -1;

struct Content {
    ItemType type;
    int amount;
};

/// One line of the catalogue.
struct Offer {
    const char* productID;
    const char* price;
    int vipPoint = 0;
    // The order counts: IAPPackage::GetDefaultEarn takes the amount of the first entry as what the
    // pack earns.
    std::vector<Content> contents;
    // Stored next to the price and not used to compute it, so the two have to be changed together.
    int salePercent = 0;
    const char* primeProductID = "";
};

// The number 0 is a placeholder that AddNumberedPackage overwrites. Items keep the order of the
// offer's contents; an offer without contents gives an empty pack, to which LoadRecipeIAPPackage
// and LoadEquipmentPackage then add their own items.
IAPPackage MakePack(IAP_TYPE type, const Offer& offer, int title = kPackTitle) {
    IAPPackage pack(0, offer.productID, type, title, kNoDescription);
    pack.price = offer.price;
    pack.vipPoint = offer.vipPoint;
    pack.salePercent = offer.salePercent;
    pack.primeProductID = offer.primeProductID;
    pack.isEffectByK = type != SUBCRIPTION;
    for (const auto& [item, amount] : offer.contents) pack.AddItemPackages(ItemPackage::Make(item, amount));
    return pack;
}

// The projection reads productID through each stored pointer, so the list must hold no nulls. The
// first match wins, and an unknown id gives null.
const IAPPackage* FindProduct(const GameData::Packs& packs, std::string_view productID) {
    const auto pack = std::ranges::find(packs, productID, &IAPPackage::productID);
    return pack != packs.end() ? *pack : nullptr;
}

std::string PrimeOf(const IAPPackage* pack) { return pack ? pack->primeProductID : std::string(); }

using Ladder = std::array<int, 3>;

/// What the daily ladders offer, per ten levels passed.
struct LadderBand {
    Ladder gold;
    Ladder food;
};

constexpr LadderBand kLadderBands[] = {
    {{25000, 30000, 45000}, {250, 300, 350}},  {{30000, 40000, 50000}, {300, 350, 400}},
    {{40000, 50000, 60000}, {400, 450, 500}},  {{50000, 60000, 70000}, {450, 500, 550}},
    {{60000, 70000, 80000}, {500, 550, 600}},  {{70000, 80000, 90000}, {550, 600, 650}},
    {{80000, 90000, 100000}, {600, 650, 700}}, {{280000, 360000, 500000}, {650, 700, 750}},
};

// The member pointer selects the gold or the food column, so both ladders share one band
// calculation.
std::vector<BigNumber> LadderAt(int level, Ladder LadderBand::*ladder) {
    // Level 10 gives 9 / 10 = band 0, level 11 gives band 1 and level 25 gives band 2. Integer
    // division truncates towards zero, so level 0 also lands in band 0.
    const int band = (level - 1) / 10;
    // Level 80 is the last with a row, in band 7; level 81 gives band 8 and therefore an empty
    // list.
    if (band < 0 || band >= std::ssize(kLadderBands)) return {};
    const Ladder& amounts = kLadderBands[band].*ladder;
    return {amounts.begin(), amounts.end()};
}

}  // namespace

// Numbers the pack by its place in the general list, counting from 1. Packs that were added with a
// number of their own take up places too.
const IAPPackage* GameData::AddIAPPackage(IAPPackage pack) {
    return AddNumberedPackage(static_cast<int>(m_IAPPackages.size()) + 1, std::move(pack));
}

// The caller's number replaces whatever the pack carried and is not checked for duplicates.
const IAPPackage* GameData::AddNumberedPackage(int packID, IAPPackage pack) {
    pack.packID = packID;
    // m_Catalogue owns the pack and the lists hold bare addresses into it, so it must be a
    // container that does not move its elements when it grows.
    return m_IAPPackages.emplace_back(&m_Catalogue.emplace_back(std::move(pack)));
}

// On an empty list the gem packs get numbers 1 to 6, the boxes 7 to 9, the recipes 10 to 13, the
// two priority cards 14 and 15, and the gadium packs 16 to 18. Inserting a line shifts every
// number after it.
void GameData::LoadIAPPack() {
    Log::Info("Load IAP Package");
    AddIAPPackage(MakePack(GEM_PACK, {"gempack1", "1.99$", 200, {{GEM, 200}}}));
    AddIAPPackage(MakePack(GEM_PACK, {"gempack2", "4.99$", 500, {{GEM, 600}}}));
    AddIAPPackage(MakePack(GEM_PACK, {"gempack3", "9.99$", 1000, {{GEM, 1250}}}));
    AddIAPPackage(MakePack(GEM_PACK, {"gempack4", "19.99$", 2000, {{GEM, 2700}}}));
    AddIAPPackage(MakePack(GEM_PACK, {"gempack5", "49.99$", 5000, {{GEM, 7000}}}));
    AddIAPPackage(MakePack(GEM_PACK, {"gempack6", "99.99$", 10000, {{GEM, 17000}}}));
    AddIAPPackage(MakePack(NORMAL, {"normalbox", "4.99$", 500, {{NORMAL_BOX, 10}}}));
    AddIAPPackage(MakePack(NORMAL, {"epicbox1", "9.99$", 1000, {{EPIC_BOX, 10}}}));
    AddIAPPackage(MakePack(NORMAL, {"epicbox2", "49.99$", 5000, {{EPIC_BOX, 60}}}));
    LoadRecipeIAPPackage();
    AddIAPPackage(MakePack(NORMAL, {"priority", "4.99$", 500, {{ITEM_PRIORITY, 1}}}));
    AddIAPPackage(MakePack(NORMAL, {"super_priority", "14.99$", 1500, {{ITEM_HIGH_PRIORITY, 1}}}));
    LoadScrewPackage();
}

// The contents are recipes rather than plain amounts, so the offer is built without items and the
// recipe package is added before the pack enters the catalogue, where it can be reached only as
// const.
void GameData::LoadRecipeIAPPackage() {
    constexpr int kRecipesPerPack = 15;
    constexpr std::pair<const char*, RecipeType> kProducts[] = {
        {"weaponrecipe_all", RecipeType::Weapon},
        {"helmetrecipe_all", RecipeType::Helmet},
        {"armorrecipe_all", RecipeType::Armor},
        {"wingrecipe_all", RecipeType::Wing},
    };
    for (const auto& [productID, type] : kProducts) {
        auto recipes = std::make_shared<ItemPackage>();
        recipes->initRecipe(std::make_shared<Recipe>(Recipe{type, CharacterType::ALL}), kRecipesPerPack);
        IAPPackage pack = MakePack(NORMAL, {productID, "4.99$", 500});
        pack.AddItemPackages(std::move(recipes));
        m_RecipePackages.push_back(AddIAPPackage(std::move(pack)));
    }
}

void GameData::LoadScrewPackage() {
    AddIAPPackage(MakePack(GEM_PACK, {"gadiumpack1", "4.99$", 500, {{GADIUM, 10000}}}));
    AddIAPPackage(MakePack(GEM_PACK, {"gadiumpack2", "19.99$", 2000, {{GADIUM, 50000}}}));
    AddIAPPackage(MakePack(GEM_PACK, {"gadiumpack3", "49.99$", 5000, {{GADIUM, 150000}}}));
}

void GameData::LoadSuperSalePack() {
    IAPPackage pack =
        MakePack(SUPER_SALE, {"kProductIDPackSuperSale1", "19.99$", 5000, {{GEM, 400}}, 60, "kProductIDPack6"});
    // Replaces the default of 3 that a new pack has. It has to happen before the pack is moved
    // into the catalogue.
    pack.SetCooldownTime(2);
    m_SuperSalePacks.push_back(AddIAPPackage(std::move(pack)));
}

void GameData::LoadSalePack() {
    // Only the three gem offers name a full-price pack, which GetPrimeIdByJudgeSaleID hands back:
    // gempack4_sale leads to gempack4.
    const Offer offers[] = {
        {"gempack4_sale", "14.99$", 1500, {{GEM, 2700}}, 25, "gempack4"},
        {"gempack5_sale", "34.99$", 3500, {{GEM, 7000}}, 35, "gempack5"},
        {"gempack6_sale", "69.99$", 7000, {{GEM, 17000}}, 35, "gempack6"},
        {"epicbox2_sale", "34.99$", 3500, {{EPIC_BOX, 60}}, 35},
        {"gadiumpack2_sale", "14.99$", 1500, {{GADIUM, 50000}}, 25},
        {"gadiumpack3_sale", "34.99$", 3500, {{GADIUM, 150000}}, 35},
    };
    for (const Offer& offer : offers) m_SalePacks.push_back(AddIAPPackage(MakePack(SALE_OFF, offer)));
}

// These packs carry no items and no VIP points, so GetDefaultEarn answers 0 for them. MakePack
// also leaves isEffectByK false for this type alone.
void GameData::LoadSubscriptions() {
    AddIAPPackage(MakePack(SUBCRIPTION, {"double_gold_week", "0.99$"}));
    AddIAPPackage(MakePack(SUBCRIPTION, {"double_gold_month", "3.99$"}));
    AddIAPPackage(MakePack(SUBCRIPTION, {"double_gold_quarter", "11.99$"}));
}

void GameData::LoadStarterPack() {
    const Offer offers[] = {
        {"starterpack1", "1.99$", 200, {{GEM, 500}, {GOLD, 100000}, {GADIUM, 8000}, {NORMAL_BOX, 10}}, 65},
        {"starterpack2", "4.99$", 500, {{GEM, 700}, {GOLD, 150000}, {GADIUM, 15000}, {EPIC_BOX, 5}}, 70},
        {"starterpack3", "9.99$", 1000, {{GEM, 1000}, {GADIUM, 30000}, {GOLD, 250000}, {EPIC_BOX, 10}}, 70},
        {"starterpack4", "19.99$", 2000, {{GEM, 2000}, {GOLD, 300000}, {GADIUM, 60000}, {EPIC_BOX, 10}}, 80},
    };
    // Starter packs count from 1 on their own, so their numbers repeat those of other packs. Look
    // them up by product id when the exact pack matters.
    int number = 0;
    for (const Offer& offer : offers)
        m_StarterPacks.push_back(AddNumberedPackage(++number, MakePack(STARTER_PACK, offer, kStarterTitle)));
}

void GameData::LoadFoodPackages() {
    const Offer offers[] = {
        {"foodpack1", "4.99$", 500, {{FOOD, 2000}}},
        {"foodpack2", "9.99$", 1000, {{FOOD, 4500}}},
        {"foodpack3", "19.99$", 2000, {{FOOD, 10000}}},
    };
    // Food packs restart at 1 as well and share the type and title of the starter packs;
    // m_FoodPackages is what sets them apart.
    int number = 0;
    for (const Offer& offer : offers)
        m_FoodPackages.push_back(AddNumberedPackage(++number, MakePack(STARTER_PACK, offer, kStarterTitle)));
}

void GameData::LoadEquipmentPackage() {
    constexpr int kGemsPerPack = 1000;
    // The rows must follow the order of CharacterType from LARZ to ADA, because
    // GetEquipmentIAPPackage uses the hero's offset from LARZ as the index into the list filled
    // here.
    constexpr struct {
        const char* productID;
        int vipPoint;
        int title;
        int equipmentID;
    } kHeroPacks[] = {
        {"larz_pack1", 2000, 177, 53},
        {"hank_pack1", 20000, 178, 3},
        {"fenrir_pack1", 20000, 179, 103},
        {"ada_pack1", 20000, 180, 153},
    };
    for (const auto& hero : kHeroPacks) {
        IAPPackage pack = MakePack(NORMAL, {hero.productID, "19.99$", hero.vipPoint}, hero.title);
        // One equipment id serves all three kinds, so larz_pack1 holds weapon 53, helmet 53 and
        // armor 53. The gems are added after them, which makes the weapon the first item.
        for (const ItemType kind : {WEAPON, HELMET, ARMOR}) {
            auto item = std::make_shared<ItemPackage>();
            item->initEquipItem(kind, hero.equipmentID, /*rank=*/1, /*level=*/1);
            pack.AddItemPackages(std::move(item));
        }
        pack.AddItemPackages(ItemPackage::Make(GEM, kGemsPerPack));
        // Each hero pack gets number 1, so the number cannot tell them apart.
        m_EquipmentPackages.push_back(AddNumberedPackage(1, std::move(pack)));
    }
}

// Returns the earliest pack in the list with this number. As numbers repeat, a later pack with the
// same number is not reachable this way.
const IAPPackage* GameData::GetIAPPackByID(int packID) const {
    const auto pack = std::ranges::find(m_IAPPackages, packID, &IAPPackage::packID);
    return pack != m_IAPPackages.end() ? *pack : nullptr;
}

const IAPPackage* GameData::GetIAPPackageByProductID(std::string_view productID) const {
    return FindProduct(m_IAPPackages, productID);
}

const IAPPackage* GameData::GetSuperSalePackByProductID(std::string_view productID) const {
    return FindProduct(m_SuperSalePacks, productID);
}

const IAPPackage* GameData::GetSalePackByProductID(std::string_view productID) const {
    return FindProduct(m_SalePacks, productID);
}

const IAPPackage* GameData::GetStarterPackByProductID(std::string_view productID) const {
    return FindProduct(m_StarterPacks, productID);
}

std::string GameData::GetPrimeIdBySuperSaleID(std::string_view productID) const {
    // An unknown product id passes through as a null pack and comes out as an empty string.
    return PrimeOf(GetSuperSalePackByProductID(productID));
}

std::string GameData::GetPrimeIdByJudgeSaleID(std::string_view productID) const {
    return PrimeOf(GetSalePackByProductID(productID));
}

const IAPPackage* GameData::GetEquipmentIAPPackage(CharacterType characterType) const {
    // Heroes outside the range have no pack. The check also keeps the subtraction below from going
    // negative.
    if (characterType < CharacterType::LARZ || characterType > CharacterType::ADA) return nullptr;
    // LARZ gives index 0, the first row of kHeroPacks. The checked access throws if
    // LoadEquipmentPackage has not filled the list yet.
    return m_EquipmentPackages.at(static_cast<int>(characterType) - static_cast<int>(CharacterType::LARZ));
}

std::vector<BigNumber> GameData::GetAdsGoldList(int level) { return LadderAt(level, &LadderBand::gold); }

std::vector<BigNumber> GameData::GetFoodAdsList(int level) { return LadderAt(level, &LadderBand::food); }

// Unlike the gold and food ladders, these amounts do not depend on the level.
std::vector<BigNumber> GameData::GetScrewAdsList() { return {1000, 2000, 3000}; }

}  // namespace game
