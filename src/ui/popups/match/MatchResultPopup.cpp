/*
 * Fills in the result of a finished match and restarts the same mode on request. Derived popups
 * call ShowResult with their own level and experience, while the rewards arrive separately through
 * SetupRewards. OnReplay resets the profile's match data before it changes the scene.
 */
#include "ui/popups/match/MatchResultPopup.h"

#include "config/GameData.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "engine/ui/Text.h"
#include "match/flow/IngameManager.h"
#include "profile/CharacterProfileData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/CommonTexts.h"
#include "ui/menus/heroes/UICharacterProfile.h"
#include "ui/menus/hud/BattleScenes.h"
#include "ui/menus/widgets/UIEndgameRewards.h"

namespace game {

void MatchResultPopup::Describe(Fields<MatchResultPopup>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_TextLevel", &MatchResultPopup::m_TextLevel);
    fields("m_TextEXP", &MatchResultPopup::m_TextEXP);
    fields("m_UICharacterProfile", &MatchResultPopup::m_UICharacterProfile);
    fields("m_UIEndgameRewards", &MatchResultPopup::m_UIEndgameRewards);
    fields.Operation("OnReplay", &MatchResultPopup::OnReplay);
}

void MatchResultPopup::ShowResult(int level, int exp) {
    if (const GameMode mode = GameManager::Instance()->GetGameMode(); mode == GameMode::BOSS) {
        m_TextLevel->SetText(GameText(kBossModeTextID));
    } else {
        m_TextLevel->SetText(
            fmt::format("{} {}", GameText(mode == GameMode::ENDLESS ? kStageTextID : kCampaignLevelTextID), level));
    }
    const PlayerProfile& profile = ProfileManager::MyProfile();
    const CharacterType hero = profile.GetSelectedCharacterType();
    // Compares the level held by the match with the profile's, so 4 against 5 counts as a level
    // up. The profile must already have its new experience by now.
    const bool isLevelUp = IngameManager::Instance()->m_CharLevel < profile.GetCharacterProfile(hero)->GetLevel();
    m_UICharacterProfile->SetupEndGame(hero, isLevelUp);
    m_TextEXP->SetText(fmt::format("+{}", exp));
}

void MatchResultPopup::SetupRewards(const ItemPackages& rewards) { m_UIEndgameRewards->Setup(rewards); }

void MatchResultPopup::OnReplay() {
    GameManager& game = *GameManager::Instance();
    // A second click during the scene change must not reset the match again.
    if (game.IsChangingScene()) return;
    const GameMode mode = game.GetGameMode();
    PlayerProfile& profile = ProfileManager::MyProfile();
    profile.ResetMatch();

    MatchData& match = profile.GetMatchData();
    match.SetStage(0);
    match.SetEndlessStage(1);
    // Only endless mode goes back to world 1; the others keep the world that ResetMatch leaves.
    if (mode == GameMode::ENDLESS) match.SetWorld(1);
    // The mode is captured by value, as the callback may outlive this call.
    game.ChangeScene(BattleSceneOf(mode), [mode] { StartBattleWithHud(mode); });
}

}  // namespace game
