/*
 * Shows the map of the selected world and starts a campaign match on the chosen level and
 * difficulty. Setup loads a map when the world has changed and gives it a callback, through which
 * picks arrive in OnSelectLevel. That sets the play button, the locks and a starting difficulty.
 * The level is kept here but the difficulty lives in GameManager, and OnPlay reads both. A level
 * of 0 means that nothing is chosen yet and blocks play.
 */
#include "ui/popups/levels/PopupSelectLevel.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/OpenPopup.h"
#include "core/SpriteManager.h"
#include "core/TutorialType.h"
#include "core/UIID.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/TutorialElement.h"
#include "profile/TutorialManager.h"
#include "services/AnalysticManager.h"
#include "ui/CommonTexts.h"
#include "ui/menus/map/LevelFocus.h"
#include "ui/menus/map/UIWorldLevel.h"
#include "ui/menus/widgets/ShownPrice.h"
#include "ui/popups/levels/PopupSelectWorld.h"

namespace game {
namespace {

constexpr int kTextBeatFirst = 206;
constexpr float kTutorialDelay = 0.1f;

PlayerProfile& Profile() { return ProfileManager::MyProfile(); }

}  // namespace

void PopupSelectLevel::Describe(Fields<PopupSelectLevel>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_WorldParent", &PopupSelectLevel::m_WorldParent);
    fields("m_WorldTitle", &PopupSelectLevel::m_WorldTitle);
    fields("m_LevelFocus", &PopupSelectLevel::m_LevelFocus);
    fields("m_ButtonPlay", &PopupSelectLevel::m_ButtonPlay);
    fields("m_BtnSelectWorld", &PopupSelectLevel::m_BtnSelectWorld);
    fields("m_BtnMode", &PopupSelectLevel::m_BtnMode);
}

void PopupSelectLevel::WhenStarted() {
    UICanvas::WhenStarted();
    ShowPrice(m_ButtonPlay->GetObject(), GameManager::kMatchEnergy);
    EventManager::StartListening(Keys::UpdateUILevel, this, &PopupSelectLevel::Setup);
    EventManager::StartListening(Keys::DoubleClickEnter, this, &PopupSelectLevel::OnPlay);
    GUIManager::AddClickEvent(m_ButtonPlay, this, &PopupSelectLevel::OnPlay);
    GUIManager::AddClickEvent(m_BtnSelectWorld, this, &PopupSelectLevel::OnSelectWorld);
    // The buttons must stay in the order of LevelDifficulty, because other methods cast their
    // index straight to that type.
    GUIManager::AddClickEvent(m_BtnMode[0], this, &PopupSelectLevel::OnSelectNormal);
    GUIManager::AddClickEvent(m_BtnMode[1], this, &PopupSelectLevel::OnSelectHard);
    GUIManager::AddClickEvent(m_BtnMode[2], this, &PopupSelectLevel::OnSelectCrazy);
}

void PopupSelectLevel::WhenEnabled() {
    // Covers a world changed while the popup was disabled. It comes first because both branches
    // below work on m_UIWorldLevel, which must belong to the selected world.
    if (m_WorldID != Profile().GetSelectedWorld()) Setup();
    // Until the tutorial is passed no level is picked for the player; the hint points at one
    // instead.
    if (Profile().IsTutorialPassed(TutorialType::BattleSelectLevel)) {
        SelectOpeningLevel();
    } else {
        StartRoutine(CheckTutorial());
    }
}

void PopupSelectLevel::Setup() {
    // An unchanged world keeps its map object, and only the set-up below is repeated on it.
    if (const int world = Profile().GetSelectedWorld(); world != m_WorldID) LoadMap(world);
    m_UIWorldLevel->Setup([this](int level) { OnSelectLevel(level); });
    // LoadMap may have destroyed the map that the focus pointed to, so the reference is handed
    // over again.
    m_LevelFocus->m_UIWorldLevel = m_UIWorldLevel;
    m_BtnSelectWorld->GetComponent<engine::Image>()->SetSprite(SpriteManager::Instance()->GetWorldSprite());
}

// Clears the level and disables play, since the old choice belonged to another map. World 2, for
// example, loads UI/UIWorldMap/UIWorld_2.
void PopupSelectLevel::LoadMap(int world) {
    m_WorldID = world;
    m_CurrentLevel = 0;
    m_ButtonPlay->SetInteractable(false);
    // There is no earlier map on the first load.
    if (m_UIWorldLevel) m_UIWorldLevel->GetObject().DestroyNow();
    m_WorldTitle->SetText(GameData::Instance()->GetWorldNameByID(world));
    const Template map = engine::Templates::Load(fmt::format("UI/UIWorldMap/UIWorld_{}", world));
    m_UIWorldLevel = engine::Instantiate(map, m_WorldParent)->GetComponent<UIWorldLevel>();
}

// Opens on the next level if either flag asks for it, otherwise on the level last selected. Both
// flags are cleared once used, so later openings return to the player's own choice.
void PopupSelectLevel::SelectOpeningLevel() {
    const auto screens = GUIManager::Instance();
    const bool movesOn = screens->IsShowHighestLevel() || engine::Prefs::GetInt(Keys::key_first_pass) == 1;
    if (movesOn) {
        screens->SetFirstOpenLevel(false);
        engine::Prefs::SetInt(Keys::key_first_pass, 0);
    }
    m_UIWorldLevel->SelectLevel(movesOn ? m_UIWorldLevel->NextLevel() : m_UIWorldLevel->LastSelectedLevel());
}

Routine PopupSelectLevel::CheckTutorial() {
    co_await engine::Seconds(kTutorialDelay);
    // The hint enables whatever it points at, so its marker goes on a level that the player may play.
    Object& node = m_UIWorldLevel->NodeOf(m_UIWorldLevel->NextLevel())->GetObject();
    // The routine can run on several openings before the tutorial is passed, so an existing marker
    // is reused instead of adding another.
    if (!node.GetComponent<TutorialElement>()) {
        node.AddComponent<TutorialElement>()->m_TutorialID = TutorialType::BattleSelectLevel;
    }
    TutorialManager::Instance()->TryTriggerTutorial(TutorialType::BattleSelectLevel);
}

void PopupSelectLevel::OnSelectLevel(int level) {
    m_CurrentLevel = level;
    m_ButtonPlay->SetInteractable(Profile().IsGoodToPlayLevel(m_WorldID, level));
    UpdateButtonSelectMode(level);
}

void PopupSelectLevel::UpdateButtonSelectMode(int level) {
    for (int i = 0; i < std::ssize(m_BtnMode); ++i) {
        m_BtnMode[i]->GetObject().Child("Lock")->SetActive(!IsUnlockMode(level, static_cast<LevelDifficulty>(i)));
    }
    // The star count doubles as the index of the first difficulty not yet beaten. With 1 star,
    // Normal and Hard are open, Crazy is locked and Hard is preselected; 3 stars are clamped to
    // Crazy.
    const int firstUnbeaten = std::clamp(Profile().GetStarByLevel(level), 0, static_cast<int>(LevelDifficulty::CRAZY));
    OnSelectMode(static_cast<LevelDifficulty>(firstUnbeaten));
}

bool PopupSelectLevel::IsUnlockMode(int level, LevelDifficulty levelDifficulty) {
    return Profile().GetStarByLevel(level) >= static_cast<int>(levelDifficulty);
}

// A click on a locked mode leaves the current difficulty as it is and tells the player what to
// beat first.
void PopupSelectLevel::TrySelectMode(LevelDifficulty type) {
    if (!IsUnlockMode(m_CurrentLevel, type)) return ShowRequireModePopup(type);
    OnSelectMode(type);
}

// Stores the difficulty in GameManager, where OnPlay picks it up, and lights only the matching
// button.
void PopupSelectLevel::OnSelectMode(LevelDifficulty type) {
    GameManager::Instance()->SetDifType(type);
    for (int i = 0; i < std::ssize(m_BtnMode); ++i) {
        m_BtnMode[i]->GetObject().Child("Highlight")->SetActive(i == static_cast<int>(type));
    }
}

void PopupSelectLevel::ShowRequireModePopup(LevelDifficulty levelDifficulty) {
    // Normal has no easier mode to name, and the subtraction below would leave the range. For
    // Crazy the message names Hard.
    if (levelDifficulty == LevelDifficulty::NORMAL) return;
    const auto easier = static_cast<LevelDifficulty>(static_cast<int>(levelDifficulty) - 1);
    const std::string name = GameData::Instance()->GetLevelDifficultyName(easier);
    GUIManager::Instance()->ShowMessage(PopupMessageType::OK, GameText(kNoticeTextID),
                                        engine::Format(GameText(kTextBeatFirst), name));
}

void PopupSelectLevel::OnPlay() {
    const auto game = GameManager::Instance();
    PlayerProfile& profile = Profile();
    if (IsClosing || game->IsChangingScene()) return;
    // Needed although the play button is disabled in these cases, because the DoubleClickEnter
    // event calls OnPlay without going through the button.
    if (m_CurrentLevel == 0 || !profile.IsGoodToPlayLevel(m_WorldID, m_CurrentLevel)) return;
    // Checked last, so the out-of-energy popup appears only when the level could otherwise be
    // played.
    if (!profile.IsEnoughEnergy(GameManager::kMatchEnergy)) {
        return OpenPopup(UIID::POPUP_OUT_OF_ENERGY);
    }

    // The match is described in the profile before the scene change, so its data is in place when
    // StartBattle runs.
    profile.InitNewMatch(m_CurrentLevel, m_WorldID, game->GetDifType(), GameMode::CAMPAIGN);
    AnalysticManager::Instance()->LogSelectCharacter(profile.sldc, m_CurrentLevel);
    // The callback captures nothing and fetches the managers anew, so it does not depend on this
    // popup outliving the scene change.
    game->ChangeScene(Keys::Scene_Campaign, [] {
        GUIManager::Instance()->ShowUIPanel(UIID::PANEL_INGAME);
        GameManager::Instance()->StartBattle();
    });
}

void PopupSelectLevel::OnSelectWorld() { PopupSelectWorld::Open(true); }

void PopupSelectLevel::OnClose() {
    // In the campaign scene, closing leads back to the main menu instead of just hiding the popup.
    if (GameManager::Instance()->m_CurrentSceneName == Keys::Scene_Campaign) return OnHome();
    UICanvas::OnClose();
}

void PopupSelectLevel::OnHome() { GameManager::Instance()->ChangeToMainMenu(); }

}  // namespace game
