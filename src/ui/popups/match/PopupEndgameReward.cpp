/*
 * Rolls a bundle of three rewards and grants it once a video has been watched. Setup rolls and
 * shows the bundle and puts the popup in its offer state; a successful video pays out those same
 * packages and switches to the granted state, where the claim button only closes. Both skipping
 * and a paid video consume the profile's end-game reward.
 */
#include "ui/popups/match/PopupEndgameReward.h"

#include "config/GameData.h"
#include "core/ChanceTable.h"
#include "core/GUIManager.h"
#include "core/GameTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/RewardAdsManager.h"
#include "ui/menus/widgets/UIEndgameRewards.h"

namespace game {
namespace {

constexpr int kGrantedText = 230;
constexpr int kOfferText = 231;

// The bundle's second reward is one of these three.
constexpr int kGems = 50, kGemWeight = 25;
// The three weights, 25, 45 and 30, add up to 100, so each can be read as a percentage.
constexpr int kBoxes = 2, kBoxWeight = 45;
// Both ranks can come up: the roll passes 3 + 1 as its upper bound.
constexpr int kLowestRank = 2, kHighestRank = 3, kItemWeight = 30;

std::shared_ptr<ItemPackage> BundleOf(const EquipmentConfigData& config, int rank) {
    auto package = std::make_shared<ItemPackage>();
    package->initEquipItem(config.GetEquipmentType(), config.id, rank, 1);
    return package;
}

// Returns a rare item of rank 1, one of the three extras, and gold that depends on the player's
// level. All three extras are built before the draw, and two are thrown away.
ItemPackages RollBundle() {
    const GameData& data = *GameData::Instance();
    const auto rareItem = BundleOf(data.GetRandomEquipmentConfigByRarity(Rarity::RARE), 1);
    const auto& common = data.GetRandomEquipmentConfigByRarity(Rarity::COMMON);
    const ChanceTable<std::shared_ptr<ItemPackage>> extras{
        {ItemPackage::Make(ItemType::GEM, kGems), kGemWeight},
        {ItemPackage::Make(ItemType::NORMAL_BOX, kBoxes), kBoxWeight},
        {BundleOf(common, engine::Random::Range(kLowestRank, kHighestRank + 1)), kItemWeight}};
    const int gold = GameData::GetFixedEpicBoxGold(ProfileManager::MyProfile().lv);
    return {rareItem, extras.GetRandomItem(), ItemPackage::Make(ItemType::GOLD, gold)};
}

}  // namespace

void PopupEndgameReward::Describe(Fields<PopupEndgameReward>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_UIRewards", &PopupEndgameReward::m_UIRewards);
    fields("m_PanelButton", &PopupEndgameReward::m_PanelButton);
    fields("m_ButtonWatch", &PopupEndgameReward::m_ButtonWatch);
    fields("m_ButtonSkip", &PopupEndgameReward::m_ButtonSkip);
    fields("m_ButtonClaim", &PopupEndgameReward::m_ButtonClaim);
    fields("m_TextDescription", &PopupEndgameReward::m_TextDescription);
}

void PopupEndgameReward::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_ButtonWatch, this, &PopupEndgameReward::OnWatchVideo);
    GUIManager::AddClickEvent(m_ButtonSkip, this, &PopupEndgameReward::OnSkip);
    GUIManager::AddClickEvent(m_ButtonClaim, this, &PopupEndgameReward::OnClose);
}

void PopupEndgameReward::Setup(std::function<void()> closeCallback) {
    m_CloseCallback = std::move(closeCallback);
    // The roll is kept, so that what is granted later is exactly what was shown.
    m_Rewards = RollBundle();
    SetupRewards(m_Rewards);
    SetGranted(false);
}

void PopupEndgameReward::SetupRewards(const ItemPackages& rewards) { m_UIRewards->Setup(rewards); }

// The offer's panel and the claim button swap places, and the text follows the same flag.
void PopupEndgameReward::SetGranted(bool isGranted) {
    m_IsGranted = isGranted;
    m_PanelButton->SetActive(!isGranted);
    m_ButtonClaim->SetActive(isGranted);
    m_TextDescription->SetText(GameText(isGranted ? kGrantedText : kOfferText));
}

void PopupEndgameReward::OnWatchVideo() {
    if (IsClosing) return;
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::END_GAME_REWARD, this,
                                                [this] { OnWatchVideoSuccess(); });
}

void PopupEndgameReward::OnWatchVideoSuccess() {
    PlayerProfile& profile = ProfileManager::MyProfile();
    // Guards against a repeated callback and against a reward that was used up while the video
    // ran.
    if (m_IsGranted || !profile.IsGoodToShowEndGameReward()) return;
    profile.ConsumeEndGameReward();
    // The flag is set before the items are paid out, so a repeated call finds it and leaves.
    SetGranted(true);
    for (const auto& reward : m_Rewards) ProfileManager::Instance()->ProcessItemPack(*reward);
    profile.SaveDataToLocal(false);
}

void PopupEndgameReward::OnSkip() {
    if (IsClosing) return;
    // Skipping uses up the reward too, although nothing is granted.
    OnClose();
    ProfileManager::MyProfile().ConsumeEndGameReward();
}

}  // namespace game
