/*
 * Refills energy in two ways: to the maximum for gems, or by a fixed amount for a video. The view
 * is polled from the profile in every frame, so it needs no events to stay current. Both ways
 * change the profile, save it, close the popup and then log which way was used.
 */
#include "ui/popups/offers/PopupOutOfEnergy.h"

#include "core/GUIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/AnalysticManager.h"
#include "services/RewardAdsManager.h"
#include "ui/menus/widgets/ShownPrice.h"

namespace game {
namespace {

// Used for both the label and the payout, so the two cannot drift apart.
constexpr int kVideoEnergy = 10;
// How analytics tells the two ways apart.
constexpr int kBoughtByVideo = 1, kBoughtByGems = 2;

}  // namespace

void PopupOutOfEnergy::Describe(Fields<PopupOutOfEnergy>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_TextCurrentEnergy", &PopupOutOfEnergy::m_TextCurrentEnergy);
    fields("m_TextTimeToNextAdd", &PopupOutOfEnergy::m_TextTimeToNextAdd);
    fields("m_TextVideoEnergy", &PopupOutOfEnergy::m_TextVideoEnergy);
    fields("m_ButtonGem", &PopupOutOfEnergy::m_ButtonGem);
    fields("m_ButtonWatch", &PopupOutOfEnergy::m_ButtonWatch);
}

void PopupOutOfEnergy::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_ButtonGem, this, &PopupOutOfEnergy::OnBuyEnergyByGem);
    GUIManager::AddClickEvent(m_ButtonWatch, this, &PopupOutOfEnergy::OnWatchVideo);
    // The price is a constant, so it is drawn once; the button state and the charge use the same
    // constant.
    ShowPrice(m_ButtonGem->GetObject(), m_GemPrice);
    m_TextVideoEnergy->SetText(fmt::format("+{}", kVideoEnergy));
}

// Energy and gems can change while the popup is open, so the texts and the gem button follow the
// profile frame by frame.
void PopupOutOfEnergy::EachFrame() {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    m_TextTimeToNextAdd->SetText(profile.GetTimeToNextAddEnergy());
    m_ButtonGem->SetInteractable(profile.IsEnoughtGem(m_GemPrice));
    m_TextCurrentEnergy->SetText(std::to_string(profile.GetCurrentEnergy()));
}

void PopupOutOfEnergy::OnBuyEnergyByGem() {
    PlayerProfile& profile = ProfileManager::MyProfile();
    // The button's state dates from the last frame, so the balance is checked again before gems
    // are taken.
    if (IsClosing || !profile.IsEnoughtGem(m_GemPrice)) return;
    profile.ConsumeGem(m_GemPrice);
    profile.AddEnergyToMax();
    // Saved after both changes, so the stored profile holds the payment and the energy together.
    profile.SaveDataToLocal(false);
    OnClose();
    AnalysticManager::Instance()->LogBuyEnergy(kBoughtByGems);
}

void PopupOutOfEnergy::OnWatchVideo() {
    if (IsClosing) return;
    // The popup stays open during the video and closes only in the success handler, so without a
    // success the player still has both choices.
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::OUT_OF_ENERGY, this,
                                                [this] { OnWatchVideoSuccess(); });
}

void PopupOutOfEnergy::OnWatchVideoSuccess() {
    ProfileManager::MyProfile().AddEnergy(kVideoEnergy, true);
    ProfileManager::MyProfile().SaveDataToLocal(false);
    OnClose();
    AnalysticManager::Instance()->LogBuyEnergy(kBoughtByVideo);
}

}  // namespace game
