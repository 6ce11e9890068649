/*
 * Three bars copy energy, gold and gadium from the player's profile into their texts. The energy
 * count is redrawn on key_energy_time events, while its countdown, the gold and the gadium are
 * read again each frame and so need no event.
 */
#include "ui/menus/main/CurrencyBars.h"

#include "core/EventManager.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

void UIEnergyBar::Describe(Fields<UIEnergyBar>& fields) {
    fields("m_TextEnergy", &UIEnergyBar::m_TextEnergy);
    fields("m_TextTimeToNextAdd", &UIEnergyBar::m_TextTimeToNextAdd);
    fields("m_ButtonAdd", &UIEnergyBar::m_ButtonAdd);
}

void UIEnergyBar::WhenCreated() {
    EventManager::StartListening(Keys::key_energy_time, this, &UIEnergyBar::UpdateEnergy);
    // Fills the text at once, without waiting for the first event.
    UpdateEnergy();
}

void UIEnergyBar::UpdateEnergy() { m_TextEnergy->SetText(ProfileManager::MyProfile().GetCurrentEnergyProgress()); }

void UIEnergyBar::UpdateTimeToNextAdd() {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    const bool isRefilling = !profile.IsMaxEnergy();
    m_TextTimeToNextAdd->SetActive(isRefilling);
    m_ButtonAdd->SetActive(isRefilling);
    // At full energy the countdown and the add button are hidden, so the time is not asked for.
    if (isRefilling) m_TextTimeToNextAdd->SetText(profile.GetTimeToNextAddEnergy());
}

void UIGoldBar::Describe(Fields<UIGoldBar>& fields) { fields("m_TextGold", &UIGoldBar::m_TextGold); }

void UIGoldBar::EachFrame() { m_TextGold->SetText(ProfileManager::MyProfile().GetGold().ToString3()); }

void UIDustBar::Describe(Fields<UIDustBar>& fields) { fields("m_TextDust", &UIDustBar::m_TextDust); }

void UIDustBar::EachFrame() { m_TextDust->SetText(std::to_string(ProfileManager::MyProfile().GetTotalGadium())); }

}  // namespace game
