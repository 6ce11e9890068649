#pragma once

#include <string>
#include <vector>

#include "core/GameEnums.h"

namespace game {

enum class DroneType { COMMON, ATTACK, SUPPORT };

/// A drone and the weapons that it carries.
struct DroneDataConfig {
    int id = 0;
    std::vector<int> weapons;  ///< Drone-weapon ids.
    DroneType m_DroneType = DroneType::COMMON;

    std::string GetName() const { return "Drone " + std::to_string(id); }
    std::string GetDescription() const { return "Description Drone " + std::to_string(id); }
    std::string GetDroneIconSpriteName() const { return "ico-drone-" + std::to_string(id); }
};

enum class CourierBuyType { Gem, Gold };
enum class CourierForm { Walk, Fly };

/// A pet that fetches loot. The record is both its definition and the player's live courier.
struct CourierDataConfig {
    static constexpr int kMaxLevel = 10;

    int id = 0;
    std::string n;   ///< Its name while young.
    std::string fn;  ///< Its name once it flies.
    int lv = 0;
    int m_Speed = 0;   ///< Tenths of a unit per second.
    int m_Vision = 0;  ///< Tenths of a unit.
    int m_BaseSpeed = m_Speed;
    int m_BaseVision = m_Vision;
    int m_SIPercent = 0;       ///< Speed gained per level.
    int m_VIPercent = 0;       ///< Vision gained per level.
    std::vector<int> m_Foods;  ///< What it takes to leave levels 1, 2, 3 and so on.
    CourierBuyType m_BuyType = CourierBuyType::Gem;
    int m_cost = 0;
    bool IsUnlocked = false;
    int m_MaxLevel = kMaxLevel;
    CourierForm m_Form = CourierForm::Walk;
    Rarity m_Rarity{1};  ///< COMMON.

    /// The food for the next level.
    int GetCost() const { return lv < kMaxLevel ? m_Foods.at(lv - 1) : 0; }
    void LevelUp();
    /// Makes it the player's, at that level. It grows once per level, the first included.
    void Update(int level);
    CourierForm GetCourierForm() { return m_Form = lv == m_MaxLevel ? CourierForm::Fly : CourierForm::Walk; }
    void SetUnlock() { IsUnlocked = true; }
    bool isUnlocked() const { return IsUnlocked; }

private:
    void Grow();
};

}  // namespace game
