#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Engine.h"
#include "profile/PlayerProfile.h"
#include "profile/SavingMachine.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

namespace PelmarClient {
struct Response;
}
struct IAPPackage;
struct RankingProfile;
struct UserDataObject;

/// Owns the live profile for the whole run: loads it, runs its frame, saves it, and grants every reward.
class ProfileManager : public Component {
public:
    static Ref<ProfileManager> Instance() { return m_Instance; }
    /// Throws when there is none.
    static PlayerProfile& MyProfile();

    // Loading and saving (ProfileManager.cpp).

    void SaveData(bool isCheckCooldown);
    /// An empty text is never written.
    static void SaveDataText(std::string_view data);
    void InitProfile() { CreateOrLoadLocalProfile(); }
    /// Makes a saved text the live profile, without saving it. When it cannot be read or loaded this throws, and the
    /// profile from before stays.
    void LoadDataToPlayerProfile(std::string_view data);

    // Rewards (ProfileManagerRewards.cpp).

    /// Grants the bundle, and answers its kind and the amount granted, for display. Saves nothing.
    std::shared_ptr<ItemPackage> ProcessItemPack(const ItemPackage& ip);
    /// There is no payment: the pack is granted at once. The callback runs before the reward panel opens.
    void BuyIAP(std::string productID, std::function<void()> onBuySuccess = {});
    void OnBuyIAPSuccess(std::string productID);
    /// Where an offer of the sales is bought: in the shop a starter pack makes way for the next one at once.
    enum class SalePlace { Popup, Shop };
    /// The one way to buy an offer of the sales: once it is granted, a starter pack gives way to the next, the sales
    /// rest for some hours (but a super sale, which may be bought again while it runs, and a starter pack bought in
    /// the shop), and the shop is told.
    void BuySale(const IAPPackage& sale, SalePlace place, std::function<void()> onBought = {});

    // Signing in, the server's copy and pictures (ProfileManagerOnline.cpp).

    bool IsFacebookLogin() const;
    /// `onEnded` runs however the attempt ends. A new sign-in goes on to `SynchronizeUserData`.
    void LoginFB(std::function<void()> onEnded);
    /// The profile keeps its user id and name for the next sign-in, but nothing of them is sent meanwhile.
    void LogoutFB();
    /// Adopts the server's copy if it is further on, which restarts the game; else sends the server this profile.
    void SynchronizeUserData();
    /// Empty for a player who has never signed in.
    static std::optional<RankingProfile> GetRankingProfile();

    /// The callback gets no sprite when the download fails or the image is gone.
    void GetProfilePictureById(std::string_view fbid, Ref<engine::Image> avatar,
                               std::function<void(engine::Sprite)> callback = {});
    /// The callback gets an empty id and no sprite when the download fails.
    void GetProfilePictureById(std::string fbid, std::function<void(std::string, engine::Sprite)> callback);
    void GetProfilePictureCore(std::string url, std::function<void(engine::Sprite)> callback);

    /// What the player is yet to be told at the title about the saved data that the start found damaged; empty when
    /// there is nothing to tell.
    std::string RecoveryReport() const;

private:
    /// What the player has yet to be told about a stored profile that could not be loaded.
    enum class Recovery { None, FromBackup, NewPlayer };

    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void WhenAppPaused(bool isPaused) override;
    void WhenAppQuits() override;

    struct Backup;

    void CreateOrLoadLocalProfile();
    void LoadDataFromPref();
    /// A game has been saved in the store.
    static bool IsPlayedStore();
    void CreateNewPlayer();
    /// False, with the reason logged, when the text does not load; the profile from before stays.
    bool TryLoad(const std::string& text);
    /// Keeps a text that does not load where nothing will overwrite it.
    void KeepUnloadable(const std::string& text);
    /// Loads the backup in place of the stored text, or else starts a new player. Throws `StorageError`, having
    /// changed nothing, when the backup cannot be read.
    void Recover(const Backup& backup, const std::string& unloadable);
    static void KeepBackup(const Backup& backup, const std::string& text);
    bool IsRecoveryUntold() const { return m_Recovery != Recovery::None || !m_DamagedStoreFile.empty(); }
    void ReportRecovery();
    /// The player has answered the message.
    void ForgetRecovery();
    void ReportSavingFailure();
    void ReportRewrittenStore();
    /// In the menus, where a message cannot cover a fight, and when no other message is open.
    static bool IsInQuietMenu();
    void UpdateRemoteConfigs();
    std::vector<std::shared_ptr<ItemPackage>> GrantContents(const IAPPackage& pack);

    void OnLoginAnswer();
    void OnUserInfo(const std::optional<std::string>& answer);
    void OnLoadSuccess(const std::optional<UserDataObject>& copy);
    /// Throws when the text cannot be loaded, and then nothing has changed.
    void OnSynchronizeCloudAndLocalDataComplete(std::string_view cloudUserData);
    static void OnSaveSuccess(const std::optional<PelmarClient::Response>& reply);
    static void OnLoadRankingComplete(const std::vector<RankingProfile>& data, int selfRank);

    static inline Ref<ProfileManager> m_Instance;

    std::unique_ptr<PlayerProfile> m_LocalProfile;
    SavingMachine m_SavingMachine;
    Recovery m_Recovery = Recovery::None;
    std::string m_DamagedStoreFile;           ///< Until the player has read that it was set aside.
    std::string m_DamagedBackupFile;          ///< Where a damaged backup has been kept, until the player has read it.
    bool m_IsRecoveryShown = false;           ///< The message is open, and not yet answered.
    bool m_IsNothingSalvaged = false;         ///< Nothing could be read from it.
    bool m_AreChangesLost = false;            ///< What was read from it lacks the last changes.
    bool m_IsForeignStore = false;            ///< It was not made by the game.
    bool m_IsSaveKept = false;                ///< A profile text that did not load has been set aside.
    bool m_HasReportedSavingFailure = false;  ///< Since saving last worked.
    int m_ReportedRewrites = 0;
    std::function<void()> m_OnBuySuccess;
    std::function<void()> m_LoginCallback;
};

}  // namespace game
