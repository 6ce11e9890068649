/*
 * Keeps the hero's corner of the HUD in step with the match. Health and shield are polled each
 * frame and the shown numbers eased towards them, while drones are redrawn on the
 * UpdateDroneStatus event and gears whenever one is added. Setup and UpdateDroneIcon need a
 * current hero; the per-frame path does without one and leaves the bars' fill as it was.
 */
#include "ui/menus/hud/UI_Player.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/SpriteManager.h"
#include "core/UIProgressBar.h"
#include "engine/ui/Image.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/pets/Drone.h"

namespace game {
namespace {

constexpr float kStartValue = 100;
constexpr float kShieldEaseSpeed = 2;

// A maximum of 0, as for a hero without a shield, gives an empty bar instead of a division by
// zero; 50 of 200 gives 0.25.
float ShareOf(float value, float maximum) { return maximum > 0 ? value / maximum : 0; }

// Negative values show as 0, and halves round away from zero, so 99.5 reads "100".
std::string Whole(float value) { return fmt::format("{:.0f}", std::round(std::max(0.0f, value))); }

}  // namespace

void UIDroneIcon::Describe(Fields<UIDroneIcon>& fields) {
    fields("m_ImageDrone", &UIDroneIcon::m_ImageDrone);
    fields("m_ImageDroneType", &UIDroneIcon::m_ImageDroneType);
    fields("m_SpriteDroneType", &UIDroneIcon::m_SpriteDroneType);
}

void UIDroneIcon::Setup(Sprite sprite, DroneType type) {
    SetActive(true);
    // The comparison serves as the index: SUPPORT picks picture 1, and another type picks picture
    // 0.
    m_ImageDroneType->SetSprite(m_SpriteDroneType[type == DroneType::SUPPORT]);
    m_ImageDrone->SetSprite(std::move(sprite));
}

void UIIngameGear::Describe(Fields<UIIngameGear>& fields) { fields("m_ImageGear", &UIIngameGear::m_ImageGear); }

void UIIngameGear::Setup(const GearData& gear) {
    // A gear without a config leaves the picture as it is.
    if (const auto* config = gear.GetGearDataConfig())
        m_ImageGear->SetSprite(SpriteManager::Instance()->GetGearSprite(config->GetGearSpriteName()));
}

void UI_Player::Describe(Fields<UI_Player>& fields) {
    fields("m_ImageAvatar", &UI_Player::m_ImageAvatar);
    fields("m_HealthBar", &UI_Player::m_HealthBar);
    fields("m_ShieldBar", &UI_Player::m_ShieldBar);
    fields("m_UIDroneIcons", &UI_Player::m_UIDroneIcons);
    fields("m_UIIngameGearParent", &UI_Player::m_UIIngameGearParent);
    fields("m_UIIngameGearPrefab", &UI_Player::m_UIIngameGearPrefab);
}

Ref<Character> UI_Player::MyCharacter() {
    const auto match = IngameManager::Instance();
    return match ? match->CurrentCharacter() : nullptr;
}

void UI_Player::Setup() {
    m_ImageAvatar->SetSprite(SpriteManager::Instance()->GetCharacterSprite(MyCharacter()->GetCharacterType()));
    m_Health = m_TargetHealth = m_Shield = m_TargetShield = kStartValue;
    EventManager::StartListening(Keys::UpdateDroneStatus, this, &UI_Player::UpdateDroneIcon);
}

void UI_Player::EachFrame() {
    if (const auto hero = MyCharacter()) FollowHero(*hero);
    timer += Time::Delta();
    // Runs at twice the speed, so from 0 the shield's share reaches 1 after half a second, the
    // health's after a full one.
    sTimer += kShieldEaseSpeed * Time::Delta();
    m_HealthBar->SetTextProgress(Whole(m_Health));
    m_ShieldBar->SetTextProgress(Whole(m_Shield));
}

void UI_Player::FollowHero(const Character& hero) {
    m_TargetHealth = hero.GetHP().ToFloat();
    m_TargetShield = static_cast<float>(hero.GetShieldPoint());
    m_HealthBar->SetProgress(ShareOf(m_Health, hero.GetMaxHP().ToFloat()));
    m_ShieldBar->SetProgress(ShareOf(m_Shield, static_cast<float>(hero.GetMaxShieldPoint())));
    // With `timer` at 0.1, a shown 100 and a target of 60 give 96. Once the timer has passed 1,
    // the clamp makes the number jump straight to its target.
    m_Health = std::lerp(m_Health, m_TargetHealth, engine::Clamp01(timer));
    m_Shield = std::lerp(m_Shield, m_TargetShield, engine::Clamp01(sTimer));
}

void UI_Player::UpdateDroneIcon() {
    for (size_t place = 0; const auto& drone : MyCharacter()->GetUsingDrones()) {
        // The place advances even when a drone has no config, so the drones after it keep their
        // own icons. More drones than icons makes `at` throw.
        const auto icon = m_UIDroneIcons.at(place++);
        if (const auto* config = GameData::Instance()->GetDroneConfigData(drone->m_DroneID)) {
            icon->Setup(SpriteManager::Instance()->GetDroneIconSprite(config->GetDroneIconSpriteName()),
                        config->m_DroneType);
        }
    }
}

void UI_Player::AddGear(const GearData& gear) {
    m_IngameGearDatas.push_back(gear);
    m_UIIngameGears.Show(m_IngameGearDatas, m_UIIngameGearPrefab, m_UIIngameGearParent, &UIIngameGear::Setup);
}

void UI_Player::LoadGearDatas(std::span<const GearData> gears) {
    // Appends to the gears already held, so loading the same list twice would enter its gears
    // twice.
    for (const GearData& gear : gears) AddGear(gear);
}

}  // namespace game
