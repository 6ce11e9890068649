/*
 * Runs a track of reward pages, one for each endless stage goal, at two difficulties. Choosing a
 * difficulty works out the starting page, stores the difficulty in GameManager and redraws;
 * turning a page changes rewardPage and redraws through the same ChangeReward. The claim check,
 * the claim and the lock all read that stored difficulty together with rewardPage, so both must be
 * set before a redraw. Play checks the energy and leaves the match itself to EnterMatch of the
 * derived class.
 */
#include "ui/popups/endless/SeasonPopup.h"

#include "config/GameData.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/Keys.h"
#include "core/OpenPopup.h"
#include "core/UIID.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/widgets/ShownPrice.h"
#include "ui/popups/RewardTiles.h"
#include "ui/popups/endless/PopupEndlessQuest.h"

namespace game {
namespace {

constexpr int kTextStage = 182;
constexpr int kTextReachStage = 324;
constexpr float kTileStartScale = 3;
constexpr float kTileLandTime = 0.5f;

PlayerProfile& Profile() { return ProfileManager::MyProfile(); }
EndlessDifficulty Difficulty() { return GameManager::Instance()->GetEndlessDifType(); }
const std::vector<int>& Stages() { return GameData::Instance()->GetEndlessStages(); }
int LastPage() { return static_cast<int>(Stages().size()); }

// A missing package becomes an empty one, so showing it adds no tiles and claiming it grants no
// items.
ItemPackages BundleOf(EndlessDifficulty dif, int page) {
    const ItemPackages* bundle = GameData::Instance()->GetEndlessItemPackage(dif, page);
    return bundle ? *bundle : ItemPackages();
}

}  // namespace

void SeasonPopup::Describe(Fields<SeasonPopup>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_ButtonPlay", &SeasonPopup::m_ButtonPlay);
    fields("m_BtnRank", &SeasonPopup::m_BtnRank);
    fields("m_BtnQuest", &SeasonPopup::m_BtnQuest);
    fields("m_BtnMode", &SeasonPopup::m_BtnMode);
    fields("m_SpriteTitle", &SeasonPopup::m_SpriteTitle);
    fields("m_ImageTitle", &SeasonPopup::m_ImageTitle);
    fields("m_SeasonTime", &SeasonPopup::m_SeasonTime);
    fields("m_HighScore", &SeasonPopup::m_HighScore);
    fields("m_TextRequire", &SeasonPopup::m_TextRequire);
    fields("m_ContentReward", &SeasonPopup::m_ContentReward);
    fields("ItemReward", &SeasonPopup::ItemReward);
    fields("m_LockObj", &SeasonPopup::m_LockObj);
    fields("m_BtnNext", &SeasonPopup::m_BtnNext);
    fields("m_BtnPrevious", &SeasonPopup::m_BtnPrevious);
    fields("m_BtnClaim", &SeasonPopup::m_BtnClaim);
}

void SeasonPopup::WhenStarted() {
    UICanvas::WhenStarted();
    ShowPrice(m_ButtonPlay->GetObject(), GameManager::kMatchEnergy);
    GUIManager::AddClickEvent(m_ButtonPlay, this, &SeasonPopup::OnPlay);
    GUIManager::AddClickEvent(m_BtnMode[0], this, &SeasonPopup::OnSelectNormal);
    GUIManager::AddClickEvent(m_BtnMode[1], this, &SeasonPopup::OnSelectHeroic);
    GUIManager::AddClickEvent(m_BtnNext, this, &SeasonPopup::OnNext);
    GUIManager::AddClickEvent(m_BtnPrevious, this, &SeasonPopup::OnPrevious);
    GUIManager::AddClickEvent(m_BtnClaim, this, &SeasonPopup::OnClaim);
    GUIManager::AddClickEvent(m_BtnRank, this, &SeasonPopup::OnOpenEndlessRank);
    GUIManager::AddClickEvent(m_BtnQuest, this, &SeasonPopup::OnOpenEndlessQuest);
}

void SeasonPopup::EachFrame() { m_SeasonTime->SetText(Profile().GetTimeToEndSeason()); }

int SeasonPopup::CalculateNextRewardPosition(EndlessDifficulty dif) {
    // The search counts the goals strictly below the best stage, so the goals must be in ascending
    // order. With goals 10, 20 and 30, a best of 20 gives 1 and so page 2, a best of 21 gives page
    // 3, and a best of 35 gives 3 + 1, cut back to page 3.
    const auto passed = std::ranges::lower_bound(Stages(), Profile().GetEndlessHighScore(dif)) - Stages().begin();
    return std::min(static_cast<int>(passed) + 1, LastPage());
}

void SeasonPopup::OnSelectNormal() {
    // The page comes first, because OnSelectMode draws whatever rewardPage holds.
    SetPage(CalculateNextRewardPosition(EndlessDifficulty::NORMAL));
    OnSelectMode(EndlessDifficulty::NORMAL);
}

void SeasonPopup::OnSelectHeroic() {
    SetPage(CalculateNextRewardPosition(EndlessDifficulty::HEROIC));
    m_BtnPrevious->SetActive(true);
    OnSelectMode(EndlessDifficulty::HEROIC);
}

void SeasonPopup::OnSelectMode(EndlessDifficulty type) {
    Log::Info("OnSelectMode");
    // Stored before the redraw, since UpdateClaimButton takes the difficulty from GameManager and
    // not from an argument.
    GameManager::Instance()->SetEndlessDifType(type);
    const size_t chosen = type == EndlessDifficulty::NORMAL ? 0 : 1;
    for (size_t i = 0; i < m_BtnMode.size(); ++i) m_BtnMode[i]->GetObject().Child("Highlight")->SetActive(i == chosen);
    m_ImageTitle->SetSprite(m_SpriteTitle[chosen]);
    m_HighScore->SetText(fmt::format("{} {}", GameText(kTextStage), Profile().GetEndlessHighScore(type)));
    ChangeReward(type, rewardPage);
}

void SeasonPopup::SetPage(int page) {
    // Pages run from 1 to the number of goals, so a step past either end stays put: on page 5 of
    // 5, Next gives 6 and then 5 again.
    rewardPage = std::clamp(page, 1, LastPage());
    m_BtnNext->SetActive(rewardPage < LastPage());
    m_BtnPrevious->SetActive(rewardPage > 1);
}

void SeasonPopup::TurnPage(int step) {
    SetPage(rewardPage + step);
    ChangeReward(Difficulty(), rewardPage);
}

void SeasonPopup::ChangeReward(EndlessDifficulty dif, int index) {
    // The last page may still be adding its tiles.
    StopRoutine(m_Showing);
    RemoveChildren(*m_ContentReward);
    m_Showing = StartRoutine(Show(BundleOf(dif, index)));
    // Pages count from 1 but the vector from 0, so page 3 reads the goal at index 2.
    m_TextRequire->SetText(engine::Format(GameText(kTextReachStage), Stages().at(index - 1)));
    UpdateClaimButton();
}

// The package is taken by value: the coroutine keeps its own copy across the frames, whereas a
// reference would dangle once the temporary in ChangeReward is gone. Adding one tile a frame
// staggers their landing.
Routine SeasonPopup::Show(ItemPackages ipkg) {
    for (const auto& ip : ipkg) {
        CreateSpriteByItem(*ip);
        co_await engine::NextFrame();
    }
}

void SeasonPopup::CreateSpriteByItem(const ItemPackage& ip) {
    const Ref<Object> tile = AddRewardTile(ip, ItemReward, m_ContentReward);
    const auto group = tile->GetComponent<engine::CanvasGroup>();
    // Set before the tweens, so a tile starts invisible at three times its size and shrinks while
    // it fades in.
    tile->SetLocalScale(kTileStartScale);
    group->SetAlpha(0);
    engine::Tween::Scale(tile, 1, kTileLandTime).Eased(engine::Ease::InOutQuad);
    engine::Tween::Fade(group, 1, kTileLandTime);
}

bool SeasonPopup::IsClaimable() const {
    return Profile().IsGoodToClaimEndlessReward(Difficulty(), rewardPage) &&
           !Profile().IsClaimedEndlessReward(Difficulty(), rewardPage);
}

// Lock and button together show three states: a goal not yet reached has the lock and a dead
// button, a reached one has a live button and no lock, and a claimed one has a dead button and no
// lock.
void SeasonPopup::UpdateClaimButton() {
    m_BtnClaim->SetInteractable(IsClaimable());
    m_LockObj->SetActive(!Profile().IsGoodToClaimEndlessReward(Difficulty(), rewardPage));
}

void SeasonPopup::OnClaim() {
    if (IsClaimable()) {
        // The page is marked as claimed before its items are handed out, and the local save
        // follows both.
        Profile().ClaimEndlessReward(Difficulty(), rewardPage);
        for (const auto& ip : BundleOf(Difficulty(), rewardPage)) ProfileManager::Instance()->ProcessItemPack(*ip);
        Profile().SaveDataToLocal(false);
    }
    UpdateClaimButton();
}

void SeasonPopup::OnOpenEndlessRank() { OpenPopup(UIID::POPUP_RANK_ENDLESS); }

void SeasonPopup::OnOpenEndlessQuest() {
    OpenPrepared<PopupEndlessQuest>(UIID::POPUP_ENDLESS_QUEST, Profile().GetEndlessQuests());
}

void SeasonPopup::OnPlay() {
    if (IsClosing || GameManager::Instance()->IsChangingScene()) return;
    // Energy is only checked here; a player who is short gets the popup and no match is recorded.
    if (!Profile().IsEnoughEnergy(GameManager::kMatchEnergy)) {
        return OpenPopup(UIID::POPUP_OUT_OF_ENERGY);
    }
    EnterMatch();
}

void SeasonPopup::OnClose() {
    const std::string& scene = GameManager::Instance()->m_CurrentSceneName;
    if (scene == Keys::Scene_Campaign || scene == Keys::Scene_Boss) return OnHome();
    UICanvas::OnClose();
}

void SeasonPopup::OnHome() { GameManager::Instance()->ChangeToMainMenu(); }

}  // namespace game
