#pragma once

#include <array>
#include <span>
#include <vector>

#include "config/PetRecords.h"
#include "core/MiniPool.h"
#include "engine/render/Sprite.h"
#include "profile/GearData.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class Character;
class UIProgressBar;

/// The picture of one of the hero's drones, on a frame that tells support from attack.
class UIDroneIcon : public Component {
public:
    static void Describe(Fields<UIDroneIcon>& fields);

    void Setup(engine::Sprite sprite, DroneType type);

private:
    Ref<engine::Image> m_ImageDrone;
    Ref<engine::Image> m_ImageDroneType;
    std::array<engine::Sprite, 2> m_SpriteDroneType;  ///< Attack, then support.
};

/// The picture of a gear that was picked up in this match.
class UIIngameGear : public Component {
public:
    static void Describe(Fields<UIIngameGear>& fields);

    void Setup(const GearData& gear);

private:
    Ref<engine::Image> m_ImageGear;
};

/// The hero's corner of the HUD: portrait, health, shield, drones and gears.
class UI_Player : public Component {
public:
    static void Describe(Fields<UI_Player>& fields);
    static Ref<Character> MyCharacter();

    void Setup();
    void UpdateDroneIcon();
    void AddGear(const GearData& gear);
    void LoadGearDatas(std::span<const GearData> gears);

    // The share of its gap that each number closes in a frame. Both grow with time: set one to 0 to ease it again.
    float timer = 0;
    float sTimer = 0;
    float m_TargetShield = 0;

private:
    void EachFrame() override;
    void FollowHero(const Character& hero);

    Ref<engine::Image> m_ImageAvatar;
    Ref<UIProgressBar> m_HealthBar;
    Ref<UIProgressBar> m_ShieldBar;
    std::vector<Ref<UIDroneIcon>> m_UIDroneIcons;
    Ref<Object> m_UIIngameGearParent;
    Template m_UIIngameGearPrefab;

    float m_Health = 0;
    float m_TargetHealth = 0;
    float m_Shield = 0;
    MiniPool<UIIngameGear> m_UIIngameGears;
    std::vector<GearData> m_IngameGearDatas;
};

}  // namespace game
