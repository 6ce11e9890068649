#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Engine.h"
#include "profile/PlayerProfile.h"
#include "profile/SavingMachine.h"

namespace game {

struct IAPPackage;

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

    // TODO(#18): the social login, the server copy (through `LoadDataToPlayerProfile`) and profile pictures.
    bool IsFacebookLogin() const { return false; }  // TODO(#18)
    /// `onEnded` runs however the attempt ends.
    void LoginFB(std::function<void()> onEnded) { onEnded(); }  // TODO(#18)
    void LogoutFB() {}                                          // TODO(#18)

private:
    /// What the player has yet to be told about a stored profile that could not be loaded.
    enum class Recovery { None, FromBackup, NewPlayer };

    void WhenCreated() override;
    void EachFrame() override;
    void WhenAppPaused(bool isPaused) override;
    void WhenAppQuits() override;

    void CreateOrLoadLocalProfile();
    void LoadDataFromPref();
    void CreateNewPlayer();
    bool TryLoad(const std::string& text);
    void Recover();
    void ReportRecovery();
    void UpdateRemoteConfigs();
    std::vector<std::shared_ptr<ItemPackage>> GrantContents(const IAPPackage& pack);

    static inline Ref<ProfileManager> m_Instance;

    std::unique_ptr<PlayerProfile> m_LocalProfile;
    SavingMachine m_SavingMachine;
    Recovery m_Recovery = Recovery::None;
    std::function<void()> m_OnBuySuccess;
};

}  // namespace game
