/*
 * Holds the data of drones, pet prices and couriers. Drones and prices come from table sheets,
 * while the couriers are a short list in the code that is joined with the pet prices. LoadPetPrice
 * therefore has to run before LoadCourierConfig, or the couriers get no growth steps.
 */
#include "config/GameData.h"
#include "config/TableFile.h"
#include "core/GameTypes.h"

namespace game {
namespace {

struct CourierKind {
    int id;
    const char* youngName;
    const char* grownName;
    int speed;
    int vision;
    CourierBuyType currency;
    int price;
    Rarity rarity;
};

// The first entry is also the fallback of GetCourierDataByID for an unknown ID, so its place
// matters.
constexpr CourierKind kCouriers[] = {
    {1, "Baby Eagle", "Eagle", 33, 80, CourierBuyType::Gold, 50000, Rarity::COMMON},
    {2, "Baby Hawk", "Hawk", 35, 90, CourierBuyType::Gem, 5000, Rarity::RARE},
    {3, "Baby Kittiii", "Kittiii", 37, 100, CourierBuyType::Gem, 8000, Rarity::RARE},
};
constexpr int kCourierGrowthPercent = 5;

}  // namespace

void GameData::LoadDrone() {
    ForEachRow("Drone", [this](const TableRow& row) {
        const DroneDataConfig drone{.id = row.Whole("ID"), .weapons = row.LenientWholeList("Weapon", ',')};
        m_DroneDataConfigs.Add(drone.id, drone);
    });
}

void GameData::LoadPetPrice() { LoadPriceTable("PetPrice", m_PetPrices); }

// Every courier gets the same food steps, taken from the pet prices in table order. Prices of 0,
// 100 and 200 would leave the steps 100 and 200.
void GameData::LoadCourierConfig() {
    std::vector<int> foods;
    for (const PriceData& row : m_PetPrices) foods.push_back(row.price);
    // A courier comes at level 1, so that level's price of 0 is not a step.
    if (const auto firstLevel = std::ranges::find(foods, 0); firstLevel != foods.end()) foods.erase(firstLevel);

    // Emptied first because GetAllCourierConfigData runs this again on each call, and the couriers
    // would otherwise pile up.
    m_CourierDataConfig.clear();
    for (const CourierKind& kind : kCouriers) {
        m_CourierDataConfig.push_back(std::make_shared<CourierDataConfig>(CourierDataConfig{
            .id = kind.id,
            .n = kind.youngName,
            .fn = kind.grownName,
            .lv = 1,
            .m_Speed = kind.speed,
            .m_Vision = kind.vision,
            .m_SIPercent = kCourierGrowthPercent,
            .m_VIPercent = kCourierGrowthPercent,
            .m_Foods = foods,
            .m_BuyType = kind.currency,
            .m_cost = kind.price,
            .m_Rarity = kind.rarity,
        }));
    }
}

const DroneDataConfig* GameData::GetDroneConfigData(int id) const { return m_DroneDataConfigs.Find(id); }

const WeaponConfigData* GameData::GetDroneWeaponConfigData(int id) const { return m_DroneWeaponDataConfigs.Find(id); }

int GameData::GetUpgradePetPrice(int level) const { return m_PetPrices.At(level).price; }

// Replaces all courier objects before returning them. Pointers handed out earlier stay valid, but
// they no longer refer to the objects in the list.
std::vector<std::shared_ptr<CourierDataConfig>> GameData::GetAllCourierConfigData() {
    LoadCourierConfig();
    return m_CourierDataConfig;
}

// An unknown ID gives the first courier. With an empty list at(0) throws, so LoadCourierConfig
// must have run.
std::shared_ptr<CourierDataConfig> GameData::GetCourierDataByID(int id) const {
    const auto courier = std::ranges::find(m_CourierDataConfig, id, &CourierDataConfig::id);
    return courier != m_CourierDataConfig.end() ? *courier : m_CourierDataConfig.at(0);
}

}  // namespace game
