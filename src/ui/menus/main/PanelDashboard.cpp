/*
 * Runs the main menu's dashboard: the selected world, endless progress, notifications, the
 * character, and the buttons that open popups. WhenStarted subscribes to events, binds the
 * buttons, fills the parts from the player's profile and decides which popup or tutorial to offer;
 * later events rerun single parts. The popup choice rests on a counter stored in Prefs, which
 * UpdateDailyGiftNotification resets and CheckShowDailyGift raises, so the first must run before
 * the second. UpdateWorldMap must likewise precede CheckPassWorld, as it can change the selected
 * world.
 */
#include "ui/menus/main/PanelDashboard.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/OpenPopup.h"
#include "core/TutorialType.h"
#include "core/UIID.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/EndlessQuestManager.h"
#include "profile/MailHandler.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/TutorialManager.h"
#include "services/SynchronizeManager.h"
#include "ui/CommonTexts.h"
#include "ui/menus/heroes/MiniCharacterStudio.h"
#include "ui/menus/heroes/UICharacterProfile.h"
#include "ui/menus/main/ButtonVIP.h"
#include "ui/popups/endless/PopupEndlessQuest.h"
#include "ui/popups/levels/PopupSelectLevel.h"
#include "ui/popups/levels/PopupSelectWorld.h"
#include "ui/popups/settings/PopupSettings.h"

namespace game {
namespace {

using engine::Prefs;

constexpr char kPopupChecksKey[] = "ShowPopupInMenu";
constexpr int kChecksPerPopup = 4;
constexpr int kAutomaticPopupsLevel = 5;
constexpr float kTutorialDelay = 0.1f;

constexpr int kTextRequiredLevel = 122;

PlayerProfile& Profile() { return ProfileManager::MyProfile(); }

bool IsGiftClaimed() { return Profile().IsClaimedDailyGift(Profile().CDGI); }

// Counts 0, 4, 8 and so on are popup turns; 1 to 3 are not.
bool IsPopupTurn(int checks) { return checks % kChecksPerPopup == 0; }

}  // namespace

void PanelDashboard::Describe(Fields<PanelDashboard>& fields) {
    fields("m_ListWorld", &PanelDashboard::m_ListWorld);
    fields("m_UICharacterProfile", &PanelDashboard::m_UICharacterProfile);
    fields("m_VIPStatus", &PanelDashboard::m_VIPStatus);
    fields("m_ButtonBattle", &PanelDashboard::m_ButtonBattle);
    fields("m_ButtonBox", &PanelDashboard::m_ButtonBox);
    fields("m_ButtonMail", &PanelDashboard::m_ButtonMail);
    fields("m_ButtonVIP", &PanelDashboard::m_ButtonVIP);
    fields("m_ButtonDailyGift", &PanelDashboard::m_ButtonDailyGift);
    fields("m_ButtonSettings", &PanelDashboard::m_ButtonSettings);
    fields("m_ButtonRank", &PanelDashboard::m_ButtonRank);
    fields("m_ButtonSuperSale", &PanelDashboard::m_ButtonSuperSale);
    fields("m_MailNotification", &PanelDashboard::m_MailNotification);
    fields("m_TextWorldName", &PanelDashboard::m_TextWorldName);
    fields("m_TextWorldLevel", &PanelDashboard::m_TextWorldLevel);
    fields("m_FreeBox", &PanelDashboard::m_FreeBox);
    fields("m_NofityDailyGift", &PanelDashboard::m_NofityDailyGift);
    fields("m_HeroicEndless", &PanelDashboard::m_HeroicEndless);
    fields("m_NormalEndless", &PanelDashboard::m_NormalEndless);
    fields("m_GOEndlessStatus", &PanelDashboard::m_GOEndlessStatus);
    fields("m_TextEndlessRequire", &PanelDashboard::m_TextEndlessRequire);
    fields.Operation("OnPlayEndless", &PanelDashboard::OnPlayEndless);
    fields.Operation("OnPlayBossMode", &PanelDashboard::OnPlayBossMode);
    fields.Operation("OnOpenEndlessQuest", &PanelDashboard::OnOpenEndlessQuest);
    fields.Operation("OnOpenSuperSale", &PanelDashboard::OnOpenSuperSale);
}

void PanelDashboard::WhenStarted() {
    Listen();
    BindButtons();
    UpdateVipStatus();
    InitWorldMap();
    UpdateWorldMap();
    UpdateEndless();
    CheckPassWorld();
    UpdateMailNotification();
    UpdateDailyGiftNotification();
    StartRoutine(CheckTutorial());
    // Below level 5 the count is not raised here either, so no popup turns are used up.
    if (Profile().lv >= kAutomaticPopupsLevel) CheckShowDailyGift();
    Setup();
    SynchronizeManager::Instance()->PushRanking();
}

void PanelDashboard::Listen() {
    EventManager::StartListening(Keys::UpdateVipStatus, this, &PanelDashboard::UpdateVipStatus);
    EventManager::StartListening(Keys::UpdateWorldMap, this, &PanelDashboard::UpdateWorldMap);
    EventManager::StartListening(Keys::UpdateCharacterProfile, this, &PanelDashboard::Setup);
    EventManager::StartListening(Keys::UpdateMailNotification, this, &PanelDashboard::UpdateMailNotification);
    EventManager::StartListening(Keys::UpdateDailyGiftNotify, this, &PanelDashboard::UpdateDailyGiftNotification);
    // These texts are put together in code from GameText, so they have to be built again when the
    // texts change.
    EventManager::StartListening(Keys::UpdateText, this, [this] {
        UpdateWorldMap();
        UpdateEndless();
        SetupEndlessStatus();
    });
}

void PanelDashboard::BindButtons() {
    GUIManager::AddClickEvent(m_ButtonBattle, this, &PanelDashboard::OnBattle);
    GUIManager::AddClickEvent(m_ButtonBox, this, &PanelDashboard::OnOpenPopupBox);
    GUIManager::AddClickEvent(m_ButtonMail, this, &PanelDashboard::OnOpenMail);
    GUIManager::AddClickEvent(m_ButtonVIP, this, &PanelDashboard::OnOpenVIPBoard);
    GUIManager::AddClickEvent(m_ButtonDailyGift, this, &PanelDashboard::OnOpenDailyGift);
    GUIManager::AddClickEvent(m_ButtonSettings, this, &PanelDashboard::OnOpenSettings);
    GUIManager::AddClickEvent(m_ButtonRank, this, &PanelDashboard::OnOpenRank);
}

void PanelDashboard::InitWorldMap() {
    // Each world's button opens the same chooser; UpdateWorldMap leaves just the selected world
    // active.
    for (const auto& world : m_ListWorld) {
        GUIManager::AddClickEvent(world->GetComponent<engine::Button>(), this, &PanelDashboard::OpenWorldMap);
    }
}

void PanelDashboard::Setup() {
    UITab::Setup();
    m_ButtonSuperSale->SetActive(!Profile().SSPID.empty());
    MiniCharacterStudio::Instance()->Setup(Profile().sldc);
    m_UICharacterProfile->Setup(Profile().sldc);
}

void PanelDashboard::UpdateVipStatus() { m_VIPStatus->UpdateVipStatus(); }

void PanelDashboard::UpdateWorldMap() {
    PlayerProfile& profile = Profile();
    Log::Info("World {}", profile.GetSelectedWorld());
    // The first time, the selection moves to the world that GetCurrentWorldPass gives. Clearing
    // the flag keeps later refreshes, such as a text change, from overriding a world the player
    // has picked since.
    if (const auto screens = GUIManager::Instance(); screens->IsFirstShowPanelWorld()) {
        profile.SetWorld(profile.GetCurrentWorldPass());
        screens->SetFirstShowPanelWorld(false);
    }
    // Read after the block above, which may have changed it.
    const int world = profile.GetSelectedWorld();
    // Worlds count from 1 and the list from 0, so world 3 activates entry 2 and hides the others.
    for (int i = 0; i < std::ssize(m_ListWorld); ++i) m_ListWorld[i]->SetActive(i == world - 1);
    m_TextWorldName->SetText(GameData::Instance()->GetWorldNameByID(world));
    // With 7 levels passed out of 20 the text ends in "7/20".
    m_TextWorldLevel->SetText(fmt::format("{} {}/{}", GameText(kCampaignLevelTextID),
                                          profile.GetPassedLevelByWorld(world), GameData::GetWorldLevelMaxByID(world)));
}

void PanelDashboard::UpdateEndless() {
    m_HeroicEndless->SetText(fmt::format("{} {}", GameText(kStageTextID), Profile().helh));
    m_NormalEndless->SetText(fmt::format("{} {}", GameText(kStageTextID), Profile().nelh));
}

void PanelDashboard::SetupEndlessStatus() {
    m_TextEndlessRequire->SetText(engine::Format(GameText(kTextRequiredLevel), GameData::ENDLESS_REQUIRE_UNLOCK));
    // Active only while the profile says that endless can't be played yet.
    m_GOEndlessStatus->SetActive(!Profile().IsGoodToPlayEndless());
}

void PanelDashboard::UpdateMailNotification() {
    const size_t count = MailHandler::GetMailList().size();
    // The text's parent is switched, not the text alone, so the whole badge goes when the list is
    // empty.
    m_MailNotification->GetObject().Parent()->SetActive(count > 0);
    m_MailNotification->SetText(std::to_string(count));
}

void PanelDashboard::UpdateDailyGiftNotification() {
    // An unclaimed gift puts the count back to 0, a popup turn, so in WhenStarted the check that
    // follows offers the gift from level 5 up. That offer leaves the count at 1. If the gift is
    // then claimed, the next three starts raise it to 2, 3 and 4, and the start after those is a
    // turn for sales.
    if (!IsGiftClaimed()) Prefs::SetInt(kPopupChecksKey, 0);
    m_NofityDailyGift->SetActive(!IsGiftClaimed());
}

void PanelDashboard::UpdateFreeBox() { m_FreeBox->SetActive(Profile().IsGoodToWatchLootBoxVideo()); }

void PanelDashboard::CheckPassWorld() {
    // When the selected world is WORLD_ENABLED the flag is left as it is, so the congratulation
    // can still come on a later start.
    if (Profile().GetSelectedWorld() == GameData::WORLD_ENABLED) return;
    if (Prefs::GetInt(Keys::key_first_pass_world) != 1) return;
    // Cleared before the popup opens, so the congratulation is tried once, even if Open gives
    // nothing back.
    Prefs::SetInt(Keys::key_first_pass_world, 0);
    if (const auto chooser = PopupSelectWorld::Open(false)) chooser->SetUpCongratNewWorld();
}

// The wait lets WhenStarted go on with its other steps; the level is read after it, not before.
Routine PanelDashboard::CheckTutorial() {
    co_await engine::Seconds(kTutorialDelay);
    if (Profile().lv >= 1) TutorialManager::Instance()->TryTriggerTutorial(TutorialType::InventoryTab);
}

void PanelDashboard::CheckShowDailyGift() {
    const int checks = Prefs::GetInt(kPopupChecksKey);
    // The gift goes before the sales: one check opens the gift popup or looks at the sales, not
    // both.
    if (IsPopupTurn(checks) && !IsGiftClaimed()) {
        Log::Info("Show Popup DailyGift In Menu");
        OnOpenDailyGift();
    } else {
        CheckShowSale(checks);
    }
    // Added in 64 bits, since 1 more than the largest int would overflow. The count rises whether
    // or not a popup was opened.
    Prefs::SetInt(kPopupChecksKey, Saturate(int64_t{checks} + 1));
}

void PanelDashboard::CheckShowSale(int checks) {
    Log::Info("checkPopup{}", checks);
    PlayerProfile& profile = Profile();
    // The turn is tested again because CheckShowDailyGift also comes here with counts such as 1 to
    // 3, which are no popup turn.
    if (!IsPopupTurn(checks) || !profile.IsReadyShowSale()) return;

    // No pack has the id "" or "done".
    const auto data = GameData::Instance();
    if (data->GetSuperSalePackByProductID(profile.SSPID)) Log::Info("Show Popup SuperSale In Menu");
    // The starter pack and the judge sale are tested separately, so when both packs are found both
    // popups are opened, the starter pack's first.
    if (data->GetStarterPackByProductID(profile.STID)) {
        Log::Info("Show Popup StarterPack In Menu");
        OnOpenStarterPack();
    }
    if (data->GetSalePackByProductID(profile.SID)) {
        Log::Info("Show Popup JudgeSale In Menu");
        OnOpenJudgeSale();
    }
}

void PanelDashboard::OnBattle() { OpenPrepared<PopupSelectLevel>(UIID::POPUP_SELECT_LEVEL); }
void PanelDashboard::OpenWorldMap() { PopupSelectWorld::Open(false); }
void PanelDashboard::OnOpenPopupBox() { OpenPopup(UIID::POPUP_BOX); }
void PanelDashboard::OnOpenMail() { OpenPopup(UIID::POPUP_MAIL); }
void PanelDashboard::OnOpenVIPBoard() { OpenPopup(UIID::POPUP_VIP); }
void PanelDashboard::OnOpenDailyGift() { OpenPopup(UIID::POPUP_DAILYGIFT); }
void PanelDashboard::OnOpenSettings() { OpenPrepared<PopupSettings>(UIID::POPUP_SETTINGS); }
void PanelDashboard::OnOpenRank() { OpenPopup(UIID::POPUP_RANK); }
void PanelDashboard::OnOpenSuperSale() { OpenPopup(UIID::POPUP_SUPERSALE); }
void PanelDashboard::OnOpenStarterPack() { OpenPopup(UIID::POPUP_STARTERPACK); }
void PanelDashboard::OnOpenJudgeSale() { OpenPopup(UIID::POPUP_SPECIAL_OFFER); }

void PanelDashboard::OnOpenEndlessQuest() {
    OpenPrepared<PopupEndlessQuest>(UIID::POPUP_ENDLESS_QUEST, Profile().GetEndlessQuests());
}

void PanelDashboard::OnPlayEndless() {
    // The profile decides whether endless is open; the constant only supplies the level named in
    // the message.
    if (!Profile().IsGoodToPlayEndless()) return ShowRequire(GameData::ENDLESS_REQUIRE_UNLOCK);
    OpenPopup(UIID::POPUP_ENDLESS);
}

void PanelDashboard::OnPlayBossMode() {
    if (!Profile().IsGoodToPlayBossMode()) return ShowRequire(GameData::BOSSMODE_REQUIRE_UNLOCK);
    OpenPopup(UIID::POPUP_BOSSMODE);
}

// Both locked modes end here instead of in their popup. The text takes the level as its argument,
// as in SetupEndlessStatus.
void PanelDashboard::ShowRequire(int level) {
    GUIManager::Instance()->ShowMessage(PopupMessageType::OK, GameText(kNoticeTextID),
                                        engine::Format(GameText(kTextRequiredLevel), level));
}

}  // namespace game
