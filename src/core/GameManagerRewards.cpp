/*
 * Shows rewards that have been granted elsewhere. The purchase overlay and the reward panel share
 * the reference `PanelIAPLoading`, so one replaces the other and both count as a purchase being
 * shown. `BlowRewardEffect` chooses icon, number and target, and leaves the spawning to the
 * routine `FlyRewardIcons`. Completed achievements are queued here, and an event tells the GUI to
 * show a banner for them.
 */
#include "config/RewardPackage.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/OpenPopup.h"
#include "core/PrefabManager.h"
#include "core/SpriteManager.h"
#include "core/UIID.h"
#include "ui/menus/main/HUDManager.h"
#include "ui/menus/widgets/PanelReward.h"
#include "ui/popups/boxes/PopupBox.h"
#include "ui/popups/rewards/Flyer.h"

namespace game {
namespace {

constexpr std::string_view kRewardIcon = "Effect_Reward";
constexpr int kGoldIcons = 15;
constexpr int kMostIcons = 20;
constexpr float kFlightDelay = 0.1f;
constexpr float kArrivalScale = 0.3f;

/// Every icon pings the bar; the first also makes it show the new amount.
FlyerCallback MakeArrival(bool isGem) {
    // The flag is on the heap so that copies of the callback share it; a plain captured bool would
    // be separate in each copy. For 15 gold icons that gives 15 pings and one update. Kinds other
    // than gems ping the gold display.
    return [isGem, hasOneArrived = std::make_shared<bool>(false)] {
        EventManager::TriggerEvent(isGem ? Keys::PingGem : Keys::PingGold);
        if (!std::exchange(*hasOneArrived, true))
            EventManager::TriggerEvent(isGem ? Keys::UpdateGem : Keys::UpdateGold);
    };
}

}  // namespace

// Holds by value what the routine needs, because the routine outlives the call that started it.
struct GameManager::RewardFlight {
    Sprite icon;
    int count;
    Vec3 start;
    Vec3 target;
    FlyerCallback arrival;
};

void GameManager::ShowIAPLoading() {
    const auto canvas = GUIManager::Instance()->GetMainCanvas();
    // Also does nothing while a reward panel is up, since that sits in the same reference.
    if (PanelIAPLoading || !canvas) return;
    PanelIAPLoading = engine::Instantiate(PanelIAPLoadingPrefab, canvas);
    Log::Info("Start purchase");
}

void GameManager::TakeDownOverlay() {
    // The reference is cleared before the object is destroyed, so `IsShowingPurchase` is false
    // from this moment.
    if (const auto overlay = std::exchange(PanelIAPLoading, nullptr)) {
        overlay->Destroy();
        Log::Info("End purchase");
    }
}

void GameManager::ShowRewardPackage(const RewardPackage& rewardPack, int VIP) {
    if (rewardPack.m_ItemPackages.empty()) return TakeDownOverlay();
    ShowPurchaseReward(rewardPack, VIP);
}

void GameManager::ShowPurchaseReward(const RewardPackage& rewardPack, int VIP) {
    // Must come before the new panel is stored: overwriting the reference would leave the old
    // overlay on the screen with nothing here to remove it.
    TakeDownOverlay();
    const auto canvas = GUIManager::Instance()->GetMainCanvas();
    if (!canvas) return;

    PanelIAPLoading = engine::Instantiate(PanelIAPRewardPrefab, canvas);
    const auto panel = PanelIAPLoading->GetComponent<PanelReward>();
    panel->SetTitle(rewardPack.m_Name);
    panel->StartShow(rewardPack.m_ItemPackages, true, VIP);
}

void GameManager::BlowRewardEffect(const ItemPackage& itemPgk, int amount, Vec3 startPos) {
    const auto bar = HUDManager::Instance();
    if (!bar) return;
    const SpriteManager& sprites = *SpriteManager::Instance();
    const ItemType kind = itemPgk.it;

    // The defaults for a kind without a branch below: its own sprite, flying to the gold icon. An
    // amount of 50 gives 20 icons, 3 gives 3, and a negative one gives none.
    RewardFlight flight{sprites.GetItemSprite(kind), std::clamp(amount, 0, kMostIcons), startPos,
                        bar->GetGoldIconPosition(), MakeArrival(kind == ItemType::GEM)};
    if (kind == ItemType::GOLD) {
        flight.icon = sprites.m_GoldIcon;
        // A fixed number, whatever the amount of gold.
        flight.count = kGoldIcons;
    } else if (kind == ItemType::GEM) {
        flight.icon = sprites.m_GemIcon;
        flight.target = bar->GetGemIconPosition();
    } else if (kind == ItemType::ENERGY) {
        flight.target = bar->GetEnergyIconPosition();
    } else if (kind >= ItemType::WEAPON && kind <= ItemType::WING) {
        flight.icon = sprites.GetEquipmentItemSprite(itemPgk.i2, kind, 1);
        flight.count = 1;
        flight.target = bar->GetGemIconPosition();
    }
    StartRoutine(FlyRewardIcons(std::move(flight)));
}

Routine GameManager::FlyRewardIcons(RewardFlight flight) {
    co_await engine::Seconds(kFlightDelay);
    const int side = Position().x < 0 ? 1 : -1;
    for (int i = 0; i < flight.count; ++i) {
        const auto icon = PrefabManager::Instance()->SpawnPool(kRewardIcon, flight.start);
        // With no icon to be had the rest are given up; those already in flight still arrive.
        if (!icon) break;
        icon->SetParent(GUIManager::Instance()->GetMainCanvas());
        // Scale and position are set after the parent, so that neither an earlier flight of this
        // pooled icon nor the new parent decides them.
        icon->SetLocalScale(1);
        icon->SetPosition(flight.start);
        const auto flyer = icon->GetComponent<Flyer>();
        flyer->SetSprite(flight.icon);
        flyer->FlyToTargetOneSide(flight.target, flight.arrival, false, side, kArrivalScale);
    }
}

void GameManager::OnOpenBoxVideoReward(BoxType type) {
    OpenPopup<PopupBox>(UIID::POPUP_BOX, Previous::Stays, [type](PopupBox& popup) { popup.SetupVideoBox(type); });
}

void GameManager::AddCompletedAchievement(std::shared_ptr<Achievement> achievement) {
    // Must precede the event, whose listener shows the achievement at the back of the list.
    m_CompletedAchievements.push_back(std::move(achievement));
    EventManager::TriggerEvent(Keys::CheckNotifyAchievement);
}

void GameManager::RemoveAchievement(const std::shared_ptr<Achievement>& achievement) {
    const auto found = std::ranges::find(m_CompletedAchievements, achievement);
    if (found == m_CompletedAchievements.end()) return;
    // The argument may refer to an element of this very list, so it must not be read after the
    // erase.
    m_CompletedAchievements.erase(found);
    Log::Info("Deleted achie");
}

}  // namespace game
