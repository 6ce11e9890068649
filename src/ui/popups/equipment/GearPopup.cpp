/*
 * Checks, shows and takes gear prices against the player's profile, and reports gear changes in
 * two steps: AnnounceChange sends UpdateGear at once and sets HasChange, and OnClose then sends
 * one UpdateItemStats however many changes were made.
 */
#include "ui/popups/equipment/GearPopup.h"

#include "core/EventManager.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

constexpr Color kShortColor{1, 0.3f, 0.3f, 1};

Color PriceColor(bool isEnough) { return isEnough ? engine::kWhite : kShortColor; }

}  // namespace

bool GearPrice::IsAffordable() const {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    // Both amounts must be covered, while ColorPrice judges each alone, so one red figure is
    // enough to refuse.
    return profile.IsEnoughGold(gold) && profile.IsEnoughGadium(gadium);
}

void GearPrice::Pay() const {
    ProfileManager::MyProfile().ConsumeGold(gold);
    ProfileManager::MyProfile().ConsumeGadium(gadium);
}

void GearPopup::Describe(Fields<GearPopup>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_TextGadium", &GearPopup::m_TextGadium);
}

void GearPopup::OnClose() {
    UICanvas::OnClose();
    // Reading the flag also clears it, so closing again without a new change sends nothing.
    if (std::exchange(HasChange, false)) EventManager::TriggerEvent(Keys::UpdateItemStats);
}

void GearPopup::ColorPrice(const GearPrice& price, engine::Text& goldText, engine::Text& gadiumText) {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    goldText.SetColor(PriceColor(profile.IsEnoughGold(price.gold)));
    gadiumText.SetColor(PriceColor(profile.IsEnoughGadium(price.gadium)));
}

void GearPopup::ShowGadiumHeld() {
    m_TextGadium->SetText(std::to_string(ProfileManager::MyProfile().GetTotalGadium()));
}

void GearPopup::AnnounceChange() {
    EventManager::TriggerEvent(Keys::UpdateGear);
    HasChange = true;
}

}  // namespace game
