/*
 * Fills a sheet with one hero's combat values. Setup finds the hero's profile, asks it for each
 * figure and writes attack, HP and shield as big numbers and the rest as percentages. The popup
 * keeps no copy of the hero and listens for no changes, so Setup must be called again to show new
 * values.
 */
#include "ui/popups/heroes/PopupStats.h"

#include "core/UIID.h"
#include "engine/base/Text.h"
#include "engine/ui/Text.h"
#include "profile/CharacterProfileData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

void PopupStats::Describe(Fields<PopupStats>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_TextAttack", &PopupStats::m_TextAttack);
    fields("m_TextHP", &PopupStats::m_TextHP);
    fields("m_TextShield", &PopupStats::m_TextShield);
    fields("m_TextCriticalChance", &PopupStats::m_TextCriticalChance);
    fields("m_TextCriticalDamage", &PopupStats::m_TextCriticalDamage);
    fields("m_TextBossDamage", &PopupStats::m_TextBossDamage);
    fields("m_TextShieldRegen", &PopupStats::m_TextShieldRegen);
    fields("m_TextEvade", &PopupStats::m_TextEvade);
    fields("m_TextAllDamageReduce", &PopupStats::m_TextAllDamageReduce);
    fields("m_TextBulletDamageReduce", &PopupStats::m_TextBulletDamageReduce);
    fields("m_TextImpactDamageReduce", &PopupStats::m_TextImpactDamageReduce);
}

void PopupStats::WhenCreated() {
    // Assigned ahead of Init, so the popup already carries its ID when the base class sets itself
    // up.
    m_ID = UIID::POPUP_STATS;
    Init(false);
}

void PopupStats::Setup(CharacterType characterType) {
    const auto hero = ProfileManager::MyProfile().GetCharacterProfile(characterType);
    // Without a profile for this hero the labels are left untouched, so they may still show the
    // hero from an earlier call.
    if (!hero) return;
    // Only adds the sign and does not scale: a value of 25 reads as 25%, so the getters must
    // return percentages, not fractions such as 0.25.
    const auto percent = [](float value) { return engine::ToText(value) + "%"; };
    m_TextAttack->SetText(hero->GetTotalAttack().ToString3());
    m_TextHP->SetText(hero->GetTotalHP().ToString3());
    m_TextShield->SetText(hero->GetTotalShield().ToString3());
    m_TextCriticalChance->SetText(percent(hero->GetCriticalChance()));
    m_TextCriticalDamage->SetText(percent(hero->GetCriticalDamage()));
    m_TextBossDamage->SetText(percent(hero->GetBonusBossDamage()));
    m_TextShieldRegen->SetText(percent(hero->GetBonusShieldRegenRate()));
    m_TextBulletDamageReduce->SetText(percent(hero->GetBonusReduceBulletDamage()));
    m_TextImpactDamageReduce->SetText(percent(hero->GetBonusReduceImpactDamage()));
    m_TextAllDamageReduce->SetText(percent(hero->GetBonusReduceAllDamage()));
    m_TextEvade->SetText(percent(hero->GetBonusEvade()));
}

}  // namespace game
