/*
 * Settles a match once as won or lost, pays and logs the result, and handles the hero's death and
 * revival before that. Conclude guards the outcome: WinLevel and LoseLevel go on only when it
 * accepts theirs. PendingLose leaves the outcome open while a revive is on offer, so that either
 * Revive or LoseLevel can follow. A campaign win must settle IsFirstPass before its rewards are
 * granted, and both endings save the profile before they open their popup.
 */
#include <algorithm>

#include "config/GameData.h"
#include "core/GUIManager.h"
#include "core/GameModes.h"
#include "core/Keys.h"
#include "core/MissionTargets.h"
#include "core/OpenPopup.h"
#include "core/UIID.h"
#include "engine/storage/Prefs.h"
#include "match/effects/BattleCamera.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/hero/Player.h"
#include "profile/CharacterProfileData.h"
#include "profile/EquipmentItemData.h"
#include "profile/ProfileManager.h"
#include "services/AnalysticManager.h"
#include "ui/popups/match/PopupLoseLevel.h"
#include "ui/popups/match/PopupRevive.h"
#include "ui/popups/match/PopupWinLevel.h"

namespace game {
namespace {

// How the list of rewards tells a first clear's from a replay's.
constexpr int kFirstClearTag = 100;
constexpr int kReplayTag = 200;

int FirstClearFactor(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::CRAZY: return 6;
        case LevelDifficulty::HARD: return 4;
        default: return 2;
    }
}

}  // namespace

// Answers true to the first caller alone. Whoever gets false must stop, or rewards and events
// would be issued twice.
bool IngameManager::Conclude(Outcome outcome) {
    if (m_Outcome != Outcome::Open) return false;
    m_Outcome = outcome;
    IsEndGame = true;
    GUIManager::Instance()->ActiveJoyStick(false);
    return true;
}

void IngameManager::SetMatchDone(bool isDone) {
    if (m_MatchData) m_MatchData->SetDone(isDone);
}

void IngameManager::WinLevel() {
    if (!Conclude(Outcome::Won)) return;
    SetMatchDone(true);
    const bool isCampaign = Mode() == GameMode::CAMPAIGN;
    PlayerProfile& profile = ProfileManager::MyProfile();

    // This is the first of two ways to a first pass; CreditLevel may still set the flag when the
    // win only raises the level's stars. The other modes leave it as it is.
    if (isCampaign) IsFirstPass = profile.WinLevelByWorld(m_CurrentLevel);
    Rewards rewards = isCampaign ? CreditLevel() : Rewards{};
    AnalysticManager::Instance()->LogAverageFPS(GetAverageFPS10(), m_CurrentLevel);
    // Loot was paid to the profile when it was picked up, so it is added here for display only,
    // behind the level rewards that CreditLevel has just paid.
    std::ranges::copy(GetInstageRewards(), std::back_inserter(rewards));

    if (IsFirstPass) profile.SelectLevel(profile.lv + 1);
    if (isCampaign) profile.NotifyMission(MissionTargetID::PASSED_LEVEL, "1");
    // Saved after the rewards, the level selection and the mission, so that all of them are
    // included.
    profile.SaveDataToLocal(false);
    if (isCampaign) LogEndLevel(1);

    OpenPopup<PopupWinLevel>(UIID::POPUP_WIN_LEVEL, Previous::Hides, [&](PopupWinLevel& popup) {
        // The popup gets the level in the campaign, and the number of the endless stage in the
        // other modes.
        popup.Setup(isCampaign ? m_CurrentLevel : m_CurrentEndlessStateCount, engine::TruncateToInt(m_PlayTime),
                    GetKillPercent(), GetInstageEXP());
        popup.SetupRewards(rewards);
    });
}

// Multiplying first keeps the integer division useful: 7 of 8 gives 700 / 8 = 87. With no enemies
// counted the answer is 100.
int IngameManager::GetKillPercent() const {
    // Some enemies leave others behind, which no spawn point counts.
    return m_Enemies > 0 ? std::min(100, m_Kills * 100 / m_Enemies) : 100;
}

IngameManager::Rewards IngameManager::CreditLevel() {
    PlayerProfile& profile = ProfileManager::MyProfile();
    // Taken before the increase, so that the comparison below can tell whether this difficulty
    // earned a new star.
    const int stars = profile.GetStarByLevel(m_CurrentLevel);
    profile.IncreaseStarByLevel(m_CurrentLevel, m_MatchData->GetLevelDifficulty());
    if (profile.GetStarByLevel(m_CurrentLevel) > stars) IsFirstPass = true;

    // Reads IsFirstPass, and so must come after the star check above.
    const Rewards rewards = GrantLevelRewards();
    const auto analytics = AnalysticManager::Instance();
    if (IsFirstPass) {
        // Clearing the last level of the selected world for the first time sets a stored flag of
        // its own besides the general one.
        if (m_CurrentLevel == GameData::GetWorldLevelMaxByID(profile.GetSelectedWorld())) {
            engine::Prefs::SetInt(Keys::key_first_pass_world, 1);
        }
        engine::Prefs::SetInt(Keys::key_first_pass, 1);
        analytics->LogLevelUp(m_CurrentLevel);
        analytics->LogWinLevelForFunnel(m_CurrentLevel);
    }
    analytics->LogWinLevel(m_CurrentLevel, profile.GetLevelTryTime(m_CurrentLevel));
    return rewards;
}

// Pays the level's rewards into the profile and returns the same packages for the popup. A reward
// of 50 becomes 200 on a first clear at HARD and stays 50 on a replay. The tag is set before the
// package is processed, so the profile receives it tagged.
IngameManager::Rewards IngameManager::GrantLevelRewards() const {
    const int factor = IsFirstPass ? FirstClearFactor(m_MatchData->GetLevelDifficulty()) : 1;
    Rewards rewards;
    for (const auto& reward : GameData::Instance()->GetPassedLevelRewards(m_CurrentLevel)) {
        ItemPackage& package = *rewards.emplace_back(ItemPackage::Make(reward->it, reward->GetAmount() * factor));
        package.i4 = IsFirstPass ? kFirstClearTag : kReplayTag;
        ProfileManager::Instance()->ProcessItemPack(package);
    }
    return rewards;
}

void IngameManager::PendingLose() {
    // After a win or a loss, a dying hero changes nothing any more.
    if (m_Outcome != Outcome::Open) return;
    IsEndGame = IsEndStage = true;
    // The record counts as done while the offer is open; Revive takes that back.
    SetMatchDone(true);
    // A player who has not passed the demo tutorial is offered a revive even if the record would
    // refuse it.
    if (GetMatchData().IsGoodToRevive() || !ProfileManager::MyProfile().IsPassedDemoTutorial()) {
        OpenPrepared<PopupRevive>(Previous::Hides, UIID::POPUP_REVIVE);
        AnalysticManager::Instance()->LogFirstDie(m_CurrentLevel, GetCurrentRoomID());
    } else {
        LoseLevel();
    }
    // The room's index here, where every other event has its number.
    AnalysticManager::Instance()->LogEndStage(m_CurrentLevel, m_CurrentStageID, 0, engine::TruncateToInt(m_StageTime));
}

void IngameManager::LoseLevel() {
    if (!Conclude(Outcome::Lost)) return;
    SetMatchDone(true);
    LogLoss();
    ProfileManager::MyProfile().SaveDataToLocal(false);
    OpenPopup<PopupLoseLevel>(UIID::POPUP_LOSE_LEVEL, Previous::Hides, [this](PopupLoseLevel& popup) {
        popup.Setup();
        popup.SetupRewards(GetInstageRewards());
    });
}

void IngameManager::LogLoss() const {
    const auto analytics = AnalysticManager::Instance();
    analytics->LogLoseLevel(m_CurrentLevel, GetCurrentRoomID());
    if (Mode() == GameMode::CAMPAIGN) LogEndLevel(0);
    if (Mode() != GameMode::ENDLESS) return;
    const auto hero = ProfileManager::MyProfile().GetCharacterProfile(CurrentCharacter()->GetCharacterType());
    // A hero without a weapon is logged with weapon level 0.
    const auto weapon = hero->GetEquippedWeaponData();
    analytics->LogEndlessStage(m_CurrentEndlessStateCount, engine::TruncateToInt(m_PlayTime), hero->GetCharacterType(),
                               hero->GetLevel(), hero->GetEquippedWeaponID(), weapon ? weapon->GetLevel() : 0);
}

void IngameManager::LogEndLevel(int result) const {
    const int tries = ProfileManager::MyProfile().GetLevelTryTimeOnFirstWin(m_CurrentLevel);
    AnalysticManager::Instance()->EndLevel(m_CurrentLevel, result, tries, engine::TruncateToInt(m_PlayTime));
}

// Undoes what PendingLose set, and works only while the outcome is open.
void IngameManager::Revive() {
    if (m_Outcome != Outcome::Open) return;
    IsEndGame = IsEndStage = false;
    SetMatchDone(false);
    m_Player->Revive();
    GetMatchData().ConsumeReviveTime(1);
    // Fetched after the player's Revive, which makes a new character; a handle taken earlier would
    // mean the old one. For the same reason the camera gets a new target below.
    Character& hero = *CurrentCharacter();
    SaveCharacterHPPercent(engine::TruncateToInt(hero.GetCurrentHpPercentage()));
    // The shield comes as a fraction, unlike the health: 0.5 is saved as 50.
    SaveCharacterShieldPercent(engine::TruncateToInt(hero.GetShieldProgress() * 100));
    m_CameraFollower->target = hero.GetObject();
}

}  // namespace game
