#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameEnums.h"
#include "core/IngameTypes.h"

namespace game {

class Achievement;
class Buff;
class ItemPackage;
class MatchData;
struct RewardPackage;

/// The one object that every screen and entity can reach. It changes scenes, starts matches, and holds the choices and
/// small services that last the whole run.
class GameManager : public Component {
public:
    /// What a new match costs.
    static constexpr int kMatchEnergy = 10;

    static void Describe(Fields<GameManager>& fields);
    static Ref<GameManager> Instance() { return m_Instance; }

    // Scenes and matches (GameManager.cpp).

    /// Dropped while another change runs. The callback runs once the scene is active, and again at every later
    /// activation until the next request: it outlives its caller, so it captures by value.
    void ChangeScene(std::string name, std::function<void()> callback = {});
    void ChangeToStartMenu();
    void ChangeToMainMenu();
    /// Loads the campaign scene at once, with none of the steps of a change.
    void Restart();
    bool IsChangingScene() const { return IsChanging; }
    /// The purchase overlay, or the reward panel after it, lies over the screens.
    bool IsShowingPurchase() const { return PanelIAPLoading != nullptr; }

    /// Each starts the profile's match record in the current scene, and takes the energy for a new one.
    void StartBattle();
    void StartEndlessBattle();
    void StartBossBattle();

    /// Not during a scene change, which runs on scaled time and would never end.
    void PauseGame();
    void ResumeGame() { Time::SetScale(1); }
    /// Never: a pause stops time and nothing else.
    bool IsPauseGame() const { return false; }

    // The player's choices.

    /// Of the running match, or of the last one.
    GameMode GetGameMode() const { return gameMode; }
    void SetGameMode(GameMode mode) { gameMode = mode; }
    LevelDifficulty GetDifType() const { return m_Diff; }
    void SetDifType(LevelDifficulty difficulty) { m_Diff = difficulty; }
    EndlessDifficulty GetEndlessDifType() const { return m_EndlessDiff; }
    void SetEndlessDifType(EndlessDifficulty difficulty) { m_EndlessDiff = difficulty; }
    BloodLifeType GetBloodType() const { return m_BloodType; }
    void SetBloodType(BloodLifeType type) { m_BloodType = type; }
    /// On while a tutorial overlay lives.
    bool GetTutorialMode() const { return IsTutorialMode; }
    void SetTutorialMode(bool isOn) { IsTutorialMode = isOn; }
    double GetKIAPConfig() const { return m_KNumberIapConfig; }
    void SetKIAPConfig(double value) { m_KNumberIapConfig = value; }

    // Device settings (GameManagerSettings.cpp). 1 is on, and any other value off.

    static int GetSoundState();
    static int GetMusicState();
    static int GetVibrateState();
    static void SetSoundState(int value);
    static void SetMusicState(int value);
    static void SetVibrateState(int value);
    /// Not before the first level is passed.
    static void Vibrate();

    // Showing rewards (GameManagerRewards.cpp). None of these grants anything.

    /// Covers the screen until `ShowRewardPackage`.
    void ShowIAPLoading();
    /// Takes the overlay down, and shows the reward panel in its place when the package holds items.
    void ShowRewardPackage(const RewardPackage& rewardPack, int VIP);
    /// The same for a bought pack, whose panel says that the purchase succeeded even when there is nothing to list
    /// (a membership).
    void ShowPurchaseReward(const RewardPackage& rewardPack, int VIP);
    /// Sends icons flying from `startPos` to the currency bar.
    void BlowRewardEffect(const ItemPackage& itemPgk, int amount, Vec3 startPos);
    void OnOpenBoxVideoReward(BoxType type);
    /// It waits for its banner, and leaves the list when that ends.
    void AddCompletedAchievement(std::shared_ptr<Achievement> achievement);
    void RemoveAchievement(const std::shared_ptr<Achievement>& achievement);
    const std::vector<std::shared_ptr<Achievement>>& GetCompletedAchievement() const { return m_CompletedAchievements; }

    /// A creature's own copy of a status effect, without an owner; null for the kind `NONE`.
    static std::shared_ptr<Buff> GetNewBuff(const Buff& buff);

    std::string m_CurrentSceneName;
    bool IsNeedShowMailNotify = false;  ///< The next mail that arrives shows the notice.

private:
    /// The overlay, or the reward panel that has taken its place.
    void TakeDownOverlay();
    struct RewardFlight;

    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void UpdateRemoteConfigs();

    Routine RunSceneChange();
    void OnSceneActivated();
    MatchData& PayForMatch(GameMode mode);
    Routine FlyRewardIcons(RewardFlight flight);

    static inline Ref<GameManager> m_Instance;

    bool IsChanging = false;
    std::string m_NextScene;
    std::function<void()> m_ChangeSceneCallback;

    GameMode gameMode{};                ///< CAMPAIGN.
    LevelDifficulty m_Diff{};           ///< NORMAL.
    EndlessDifficulty m_EndlessDiff{};  ///< NORMAL.
    BloodLifeType m_BloodType = BloodLifeType::NONE;
    bool IsTutorialMode = false;
    double m_KNumberIapConfig = 0;

    std::vector<std::shared_ptr<Achievement>> m_CompletedAchievements;  ///< The oldest first.
    Template PanelIAPLoadingPrefab;
    Template PanelIAPRewardPrefab;
    Ref<Object> PanelIAPLoading;  ///< The purchase overlay, or the reward panel that took its place.
};

}  // namespace game
