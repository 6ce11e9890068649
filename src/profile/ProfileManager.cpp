#include "profile/ProfileManager.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/PopupMessage.h"
#include "core/Singleton.h"
#include "engine/app/Platform.h"
#include "engine/base/Content.h"
#include "engine/base/StartMessages.h"
#include "engine/base/Text.h"
#include "engine/storage/PrefStore.h"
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
/// What the player is yet to be told of a profile that did not load, until he has answered the message: a kill or a
/// quit before that tells it again at the next start.
constexpr char kRecoveryKey[] = "SuperFetch.recovery";
constexpr char kRecoveryKeptKey[] = "SuperFetch.recovery.kept";
constexpr char kDamagedBackupKey[] = "SuperFetch.recovery.backup";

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
constexpr int kDamagedBackupKeptText = 344;

/// Keeps a text where nothing will overwrite it, and answers the key.
std::string SetAside(const std::string& text) {
    std::string key = kUnreadableKey;
    for (int number = 2; Prefs::HasKey(key) && Prefs::GetString(key) != text; ++number) {
        key = fmt::format("{}.{}", kUnreadableKey, number);
    }
    Prefs::SetString(key, text);
    return key;
}

/// The refusal of a start that needs the backup and cannot read it: it may be all that is left of the player, so
/// nothing is played or written over it.
std::string BackupFailure(const engine::CheckedText& copy) {
    if (copy.isNotAFile) return copy.failure;
    const std::string setAside = Prefs::DamagedStoreFile();
    const std::string outcome = setAside.empty() ? std::string(engine::start::kNothingChanged)
                                                 : fmt::format(engine::start::kDamagedKept, setAside);
    return fmt::format(engine::start::kBackupUnreadable, kBackupFile, copy.failure, outcome);
}

}  // namespace

/// The backup as this start read it: read once, since a disk that fails now and then could answer each read
/// differently.
struct ProfileManager::Backup {
    engine::CheckedText copy;
    std::string key = Prefs::GetString(kBackupKey);

    bool IsThere() const { return copy.state != engine::CheckedText::State::Missing || !key.empty(); }
    /// The last profile text that loaded; empty when there is none, or none that is whole.
    const std::string& Text() const { return copy.state == engine::CheckedText::State::Whole ? copy.text : key; }
};

void ProfileManager::KeepBackup(const Backup& backup, const std::string& text) {
    using State = engine::CheckedText::State;
    const engine::CheckedText& copy = backup.copy;
    if (copy.state == State::Whole && copy.text == text) return;
    // One that could not be read is unknown, and one that did not check out may still be all that is left of a
    // player: neither is ever overwritten.
    if (copy.state == State::Unreadable) {
        Log::Warning("The backup of the profile is not written anew, since it cannot be read: {}", copy.failure);
        return;
    }
    if (copy.state == State::Damaged && !Prefs::SetAsideCopy(kBackupFile)) return;
    if (Prefs::WriteCopy(kBackupFile, text)) Prefs::DeleteKey(kBackupKey);
}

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
        engine::Platform::QuitWithError(fmt::format(engine::start::kDataNotLoaded, error.what()));
        return;
    } catch (const engine::StorageError& error) {
        m_LocalProfile.reset();
        engine::Platform::QuitWithError(error.what());
        return;
    }
    m_SavingMachine.Setup(kSavePeriod, [this] { SaveData(true); });
    EventManager::StartListening(Keys::UpdateRemoteConfigs, this, &ProfileManager::UpdateRemoteConfigs);
}

void ProfileManager::EachFrame() {
    if (!m_LocalProfile) return;
    m_LocalProfile->Update();
    m_SavingMachine.Update(Time::Delta());
    if (IsRecoveryUntold()) ReportRecovery();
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
    // Told at an earlier start, but not yet read.
    m_Recovery = static_cast<Recovery>(std::clamp(Prefs::GetInt(kRecoveryKey), 0, 2));
    m_IsSaveKept = Prefs::GetInt(kRecoveryKeptKey) == 1;
    m_DamagedBackupFile = Prefs::GetString(kDamagedBackupKey);
    m_ReportedRewrites = Prefs::TimesRewritten();
    const Backup backup{Prefs::ReadCopy(kBackupFile)};
    const std::string stored = Prefs::GetString(Keys::key_profile);
    // A value that is not a text, or none beside a backup, in a damaged store or in one that a game has been played
    // on, is damage: only a new player has none of them.
    const bool isDamaged = !m_DamagedStoreFile.empty() || Prefs::HasKey(Keys::key_profile) || IsPlayedStore();
    if (stored.empty() && (isDamaged || backup.IsThere())) {
        Log::Warning("The saved profile is missing or not a text; its backup is tried");
        Recover(backup, {});
    } else if (stored.empty()) {
        CreateNewPlayer();
    } else if (TryLoad(stored)) {
        // What a damaged store gave back may hold a changed value that loads: the backup stays the one known good.
        if (m_DamagedStoreFile.empty()) KeepBackup(backup, stored);
    } else {
        Recover(backup, stored);
    }
    if (m_Recovery != Recovery::None) Prefs::SetInt(kRecoveryKey, static_cast<int>(m_Recovery));
    if (m_IsSaveKept) Prefs::SetInt(kRecoveryKeptKey, 1);
    if (!m_DamagedBackupFile.empty()) Prefs::SetString(kDamagedBackupKey, m_DamagedBackupFile);
}

bool ProfileManager::IsPlayedStore() {
    // Every save writes the match record in the same commit as the profile, and only a save writes it.
    return Prefs::HasKey(Keys::key_match_data);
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
        Log::Warning("A saved profile cannot be loaded: {}", error.what());
        return false;
    }
}

void ProfileManager::KeepUnloadable(const std::string& text) {
    const std::string key = SetAside(text);
    m_IsSaveKept = true;
    Log::Warning("The profile that cannot be loaded is kept under \"{}\"", key);
}

void ProfileManager::Recover(const Backup& backup, const std::string& unloadable) {
    using State = engine::CheckedText::State;
    // Before anything is written: the start stops, and the next one finds everything as it was.
    if (backup.copy.state == State::Unreadable) throw engine::StorageError(BackupFailure(backup.copy));
    if (!unloadable.empty()) KeepUnloadable(unloadable);
    if (backup.copy.state == State::Damaged) {
        Log::Warning("The backup of the profile is damaged");
        // Out of the way of the next start's backup, and named to the player.
        if (const auto setAside = Prefs::SetAsideCopy(kBackupFile)) m_DamagedBackupFile = *setAside;
    }
    const std::string& text = backup.Text();
    if (!text.empty() && TryLoad(text)) {
        m_Recovery = Recovery::FromBackup;
        return;
    }
    if (!text.empty()) KeepUnloadable(text);
    m_Recovery = Recovery::NewPlayer;
    CreateNewPlayer();
}

void ProfileManager::ReportRecovery() {
    // A message opened any earlier would end with the loading scenes.
    const auto game = GameManager::Instance();
    if (m_IsRecoveryShown || !game || game->IsChangingScene() || game->m_CurrentSceneName != Keys::Scene_StartMenu) {
        return;
    }
    m_IsRecoveryShown = true;
    // Until the player answers it, every start tells it again.
    GUIManager::Instance()->ShowMessage(PopupMessageType::OK, GameText(kDamagedSaveTitle), RecoveryReport(), {}, {},
                                        [manager = Ref<ProfileManager>(this)] {
                                            if (manager) manager->ForgetRecovery();
                                        });
}

void ProfileManager::ForgetRecovery() {
    m_Recovery = Recovery::None;
    m_DamagedStoreFile.clear();
    m_DamagedBackupFile.clear();
    m_IsSaveKept = false;
    m_IsRecoveryShown = false;
    Prefs::ForgetDamagedStore();
    for (const char* key : {kRecoveryKey, kRecoveryKeptKey, kDamagedBackupKey}) Prefs::DeleteKey(key);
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
    if (!m_DamagedBackupFile.empty()) {
        sentences.push_back(
            engine::Format(GameText(kDamagedBackupKeptText), engine::TextLayout::BreakablePath(m_DamagedBackupFile)));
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
    if (rewrites == m_ReportedRewrites || IsRecoveryUntold() || !IsInQuietMenu()) {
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
    if (m_HasReportedSavingFailure || IsRecoveryUntold() || !IsInQuietMenu()) {
        return;
    }
    m_HasReportedSavingFailure = true;
    GUIManager::Instance()->ShowMessage(PopupMessageType::OK, GameText(kCannotSaveTitle),
                                        GameText(Prefs::IsStoreReplaced() ? kStoreReplacedText : kCannotSaveText));
}

}  // namespace game
