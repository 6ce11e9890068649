#include "profile/ProfileManager.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/PopupMessage.h"
#include "core/Singleton.h"
#include "engine/app/Platform.h"
#include "engine/base/Content.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/TextLayout.h"

namespace game {
namespace {

using engine::Prefs;

constexpr float kSavePeriod = 10;  ///< Seconds.
/// Beside the store, in a file of its own, so that no fault of the store takes it together with the profile.
constexpr char kBackupFile[] = "profile.backup";
/// Where older versions kept the backup, in the store itself.
constexpr char kBackupKey[] = "SuperFetch.backup";
constexpr char kUnreadableKey[] = "SuperFetch.unreadable";

// Text ids.
constexpr int kDamagedSaveTitle = 329;
constexpr int kBackupLoadedText = 330;
constexpr int kNewGameStartedText = 331;
constexpr int kCannotSaveTitle = 332;
constexpr int kCannotSaveText = 333;
constexpr int kDamagedStoreText = 334;
constexpr int kStoreDeletedTitle = 335;
constexpr int kStoreRewrittenText = 336;
constexpr int kStoreReplacedText = 337;
constexpr int kNothingSalvagedText = 338;
constexpr int kProfileKeptText = 339;
constexpr int kEarlierProfileKeptText = 340;
constexpr int kForeignStoreText = 341;
constexpr int kBackupLoadedNothingKeptText = 342;
constexpr int kNewGameNothingKeptText = 343;

/// Keeps a text where nothing will overwrite it, and answers the key.
std::string SetAside(const std::string& text) {
    std::string key = kUnreadableKey;
    for (int number = 2; Prefs::HasKey(key) && Prefs::GetString(key) != text; ++number) {
        key = fmt::format("{}.{}", kUnreadableKey, number);
    }
    Prefs::SetString(key, text);
    return key;
}

/// The last profile text that loaded; empty when there is none, or none that is whole.
std::string ReadBackup() {
    const engine::CheckedText copy = Prefs::ReadCopy(kBackupFile);
    if (copy.state == engine::CheckedText::State::Whole) return copy.text;
    if (copy.state == engine::CheckedText::State::Damaged) Log::Warning("The backup of the profile is damaged");
    return Prefs::GetString(kBackupKey);
}

bool HasBackup() {
    return Prefs::ReadCopy(kBackupFile).state != engine::CheckedText::State::Missing || Prefs::HasKey(kBackupKey);
}

void KeepBackup(const std::string& text) {
    const engine::CheckedText copy = Prefs::ReadCopy(kBackupFile);
    if (copy.state == engine::CheckedText::State::Whole && copy.text == text) return;
    // One that did not check out may still be all that is left of a player: it is kept, never overwritten.
    if (copy.state == engine::CheckedText::State::Damaged && !Prefs::SetAsideCopy(kBackupFile)) return;
    if (Prefs::WriteCopy(kBackupFile, text)) Prefs::DeleteKey(kBackupKey);
}

}  // namespace

PlayerProfile& ProfileManager::MyProfile() {
    if (!m_Instance || !m_Instance->m_LocalProfile) throw std::logic_error("there is no live profile");
    return *m_Instance->m_LocalProfile;
}

void ProfileManager::WhenCreated() {
    if (!KeepFirst(m_Instance, *this)) return;
    // Against broken tables the load would throw the player's items away.
    if (!GameData::Instance()->GetLoadFailure().empty()) return;

    try {
        CreateOrLoadLocalProfile();
    } catch (const engine::ContentError& error) {
        // The gift calendar and the device's language are first read here.
        m_LocalProfile.reset();
        engine::Platform::QuitWithError(fmt::format("The game's data could not be loaded. {}", error.what()));
        return;
    }
    m_SavingMachine.Setup(kSavePeriod, [this] { SaveData(true); });
    EventManager::StartListening(Keys::UpdateRemoteConfigs, this, &ProfileManager::UpdateRemoteConfigs);
}

void ProfileManager::EachFrame() {
    if (!m_LocalProfile) return;
    m_LocalProfile->Update();
    m_SavingMachine.Update(Time::Delta());
    if (m_Recovery != Recovery::None || !m_DamagedStoreFile.empty()) ReportRecovery();
    ReportSavingFailure();
    ReportRewrittenStore();
}

void ProfileManager::WhenAppPaused(bool isPaused) {
    if (isPaused) SaveData(false);
}

void ProfileManager::WhenAppQuits() { SaveData(false); }

void ProfileManager::SaveData(bool isCheckCooldown) {
    if (m_LocalProfile) m_LocalProfile->SaveDataToLocal(isCheckCooldown);
}

void ProfileManager::SaveDataText(std::string_view data) {
    if (!data.empty()) Prefs::SetString(Keys::key_profile, data);
}

void ProfileManager::UpdateRemoteConfigs() { MyProfile().UpdateDifficultyPoint(); }

void ProfileManager::CreateOrLoadLocalProfile() {
    Log::Info("Create Or Load Data");
    LoadDataFromPref();
}

void ProfileManager::LoadDataFromPref() {
    Log::Info("Load Data");
    m_DamagedStoreFile = Prefs::DamagedStoreFile();
    m_IsNothingSalvaged = Prefs::SalvagedValueCount() == 0;
    m_AreChangesLost = Prefs::AreLatestChangesLost();
    m_IsForeignStore = Prefs::IsSetAsideFileForeign();
    m_IsSaveKept = false;
    m_ReportedRewrites = Prefs::TimesRewritten();
    const std::string stored = Prefs::GetString(Keys::key_profile);
    const bool isDamaged = !m_DamagedStoreFile.empty() || Prefs::HasKey(Keys::key_profile);
    if (stored.empty() && (isDamaged || HasBackup())) {
        // A value that is not a text, or none beside a backup or in a damaged store, is damage: only a new player has
        // neither.
        Log::Warning("The saved profile is missing or not a text; its backup is tried");
        Recover();
    } else if (stored.empty()) {
        CreateNewPlayer();
    } else if (TryLoad(stored)) {
        // What a damaged store gave back may hold a changed value that loads: the backup stays the one known good.
        if (m_DamagedStoreFile.empty()) KeepBackup(stored);
    } else {
        Recover();
    }
}

void ProfileManager::CreateNewPlayer() {
    m_LocalProfile = std::make_unique<PlayerProfile>();
    m_LocalProfile->CreateNewPlayer();
    SaveData(false);
}

void ProfileManager::LoadDataToPlayerProfile(std::string_view data) {
    // Live before it is loaded: the load reaches it through `MyProfile`.
    auto previous = std::exchange(m_LocalProfile, PlayerProfile::FromJsonString(data));
    try {
        m_LocalProfile->LoadLocalProfile();
    } catch (...) {
        m_LocalProfile = std::move(previous);
        if (m_LocalProfile) m_LocalProfile->Reinstate();
        throw;
    }
}

bool ProfileManager::TryLoad(const std::string& text) {
    try {
        LoadDataToPlayerProfile(text);
        return true;
    } catch (const engine::ContentError&) {
        throw;  // No fault of the text, which must stay where it is.
    } catch (const std::exception& error) {
        const std::string key = SetAside(text);
        m_IsSaveKept = true;
        Log::Warning("A saved profile cannot be loaded and is kept under \"{}\": {}", key, error.what());
        return false;
    }
}

void ProfileManager::Recover() {
    const std::string backup = ReadBackup();
    if (!backup.empty() && TryLoad(backup)) {
        m_Recovery = Recovery::FromBackup;
    } else {
        m_Recovery = Recovery::NewPlayer;
        CreateNewPlayer();
    }
}

void ProfileManager::ReportRecovery() {
    // A message opened any earlier would end with the loading scenes.
    const auto game = GameManager::Instance();
    if (!game || game->IsChangingScene() || game->m_CurrentSceneName != Keys::Scene_StartMenu) return;
    const std::string report = RecoveryReport();
    m_Recovery = Recovery::None;
    m_DamagedStoreFile.clear();
    Prefs::ForgetDamagedStore();
    GUIManager::Instance()->ShowMessage(PopupMessageType::OK, GameText(kDamagedSaveTitle), report);
}

std::string ProfileManager::RecoveryReport() const {
    std::vector<std::string> sentences;
    if (!m_DamagedStoreFile.empty()) {
        const int text = m_IsForeignStore      ? kForeignStoreText
                         : m_IsNothingSalvaged ? kNothingSalvagedText
                                               : kDamagedStoreText;
        sentences.push_back(engine::Format(GameText(text), engine::TextLayout::BreakablePath(m_DamagedStoreFile)));
    }
    // Only a text that did not load is kept here: a profile that is missing leaves nothing to keep, and a damaged
    // file has been told of already, with where it lies.
    const bool isKept = m_IsSaveKept;
    if (m_Recovery == Recovery::FromBackup) {
        sentences.push_back(GameText(isKept ? kBackupLoadedText : kBackupLoadedNothingKeptText));
    }
    if (m_Recovery == Recovery::NewPlayer) {
        sentences.push_back(GameText(isKept ? kNewGameStartedText : kNewGameNothingKeptText));
    }
    // The salvage gave the profile back, whole: its checksum says so.
    if (m_Recovery == Recovery::None && !m_DamagedStoreFile.empty()) {
        sentences.push_back(GameText(m_AreChangesLost ? kEarlierProfileKeptText : kProfileKeptText));
    }
    return engine::Join(sentences, " ");
}

bool ProfileManager::IsInQuietMenu() {
    const auto game = GameManager::Instance();
    if (!game || game->IsChangingScene() ||
        (game->m_CurrentSceneName != Keys::Scene_StartMenu && game->m_CurrentSceneName != Keys::Scene_MainMenu)) {
        return false;
    }
    // There is one message box: opening it now would replace the question or notice that it shows.
    for (const auto& popup : GUIManager::Instance()->CurrentOpenedPopup()) {
        if (dynamic_cast<PopupMessage*>(popup.Get())) return false;
    }
    return true;
}

void ProfileManager::ReportRewrittenStore() {
    const int rewrites = Prefs::TimesRewritten();
    if (rewrites == m_ReportedRewrites || m_Recovery != Recovery::None || !m_DamagedStoreFile.empty() ||
        !IsInQuietMenu()) {
        return;
    }
    m_ReportedRewrites = rewrites;
    GUIManager::Instance()->ShowMessage(PopupMessageType::OK, GameText(kStoreDeletedTitle),
                                        GameText(kStoreRewrittenText));
}

void ProfileManager::ReportSavingFailure() {
    if (!engine::Prefs::IsFailingToSave()) {
        m_HasReportedSavingFailure = false;
        return;
    }
    if (m_HasReportedSavingFailure || m_Recovery != Recovery::None || !m_DamagedStoreFile.empty() || !IsInQuietMenu()) {
        return;
    }
    m_HasReportedSavingFailure = true;
    GUIManager::Instance()->ShowMessage(PopupMessageType::OK, GameText(kCannotSaveTitle),
                                        GameText(Prefs::IsStoreReplaced() ? kStoreReplacedText : kCannotSaveText));
}

}  // namespace game
