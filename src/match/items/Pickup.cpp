/*
 * Changes the hero's health or shield when something tagged as the player enters the trigger, and
 * adjusts the HUD's timers to match. Kinds other than health, shield and damage are only logged.
 */
#include "match/items/Pickup.h"

#include "core/Keys.h"
#include "engine/physics/Collider.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "ui/menus/hud/UI_Player.h"

namespace game {
namespace {

constexpr float kHealedPercent = 15;

}  // namespace

void Pickup::WhenStarted() {
    uI_Player = Object::FindComponent<UI_Player>();
    Char = IngameManager::Instance()->CurrentCharacter();
}

void Pickup::WhenTriggerEntered(Collider& other) {
    if (!other.HasTag(Keys::Tags_Player)) return;
    // A revive replaces the hero.
    if (!Char) Char = IngameManager::Instance()->CurrentCharacter();
    Log::Info("Picked up {}", engine::EnumName(m_ItemType));
    if (m_ItemType == IngameItemType::HEALTH) {
        uI_Player->timer = 0;
        Char->AddHPPercent(kHealedPercent);
    } else if (m_ItemType == IngameItemType::SHIELD) {
        uI_Player->sTimer = 0;
        // The HUD holds a shield target of its own, so it is raised by the same amount as the
        // hero's shield.
        uI_Player->m_TargetShield += static_cast<float>(m_Value);
        Char->AddShieldPoint(m_Value);
    } else if (m_ItemType == IngameItemType::DAMAGE) {
        uI_Player->timer = uI_Player->sTimer = 0;
        Char->OnHit(m_Value);
    }
}

// Logs whatever enters, without a tag check, and changes no health.
void HealthP::WhenTriggerEntered(Collider& other) { Log::Info("hit obj : {}", other.GetObject().Name()); }

}  // namespace game
