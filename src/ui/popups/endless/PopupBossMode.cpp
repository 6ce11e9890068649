/*
 * Lets the player page through the bosses and start a fight with the one on show. SelectBoss is
 * the single way to change the choice: it limits the index, stores it in the profile and switches
 * the figures, and EnterMatch reads it back from there.
 */
#include "ui/popups/endless/PopupBossMode.h"

#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/Keys.h"
#include "core/UIID.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

void PopupBossMode::Describe(Fields<PopupBossMode>& fields) {
    fields.Inherit<SeasonPopup>();
    fields("m_BossList", &PopupBossMode::m_BossList);
    fields("m_PreBoss", &PopupBossMode::m_PreBoss);
    fields("m_NextBoss", &PopupBossMode::m_NextBoss);
    fields("m_BossName", &PopupBossMode::m_BossName);
}

void PopupBossMode::WhenCreated() {
    m_ID = UIID::POPUP_BOSSMODE;
    Init(false);
}

void PopupBossMode::WhenEnabled() {
    SeasonPopup::WhenEnabled();
    SelectBoss(ProfileManager::MyProfile().GetSelectedBoss());
}

void PopupBossMode::WhenStarted() {
    SeasonPopup::WhenStarted();
    GUIManager::AddClickEvent(m_PreBoss, this, &PopupBossMode::PreBoss);
    GUIManager::AddClickEvent(m_NextBoss, this, &PopupBossMode::NxtBoss);
}

void PopupBossMode::SelectBoss(int index) {
    // Paging stops at both ends: with five bosses, index 5 becomes 4 and -1 becomes 0. The list
    // must not be empty, since clamp needs an upper bound of at least 0.
    currentBoss = std::clamp(index, 0, static_cast<int>(m_BossList.size()) - 1);
    m_BossName->SetText(fmt::format("Boss {}", currentBoss + 1));
    ProfileManager::MyProfile().SetSelectedBoss(currentBoss);
    SetupBoss();
}

void PopupBossMode::SetupBoss() {
    for (int i = 0; i < std::ssize(m_BossList); ++i) m_BossList[i]->SetActive(i == currentBoss);
}

void PopupBossMode::EnterMatch() {
    PlayerProfile& profile = ProfileManager::MyProfile();
    profile.InitNewBossMatch(profile.GetSelectedBoss(), GameMode::BOSS);
    // The panel and the battle belong to the new scene, so both wait in the callback.
    GameManager::Instance()->ChangeScene(Keys::Scene_Boss, [] {
        GUIManager::Instance()->ShowUIPanel(UIID::PANEL_INGAME);
        GameManager::Instance()->StartBossBattle();
    });
}

void BossFigure::WhenCreated() {
    // Every enemy carries its health bar just above its head.
    const float height = m_Enemy->Child("HealthBar")->LocalPosition().y;
    engine::Instantiate(m_Enemy->Child("Model"), &GetObject());
    // Dividing by the bar's height gives one unit: a bar at 4 scales the figure to a quarter.
    GetObject().SetLocalScale(GetObject().LocalScale() / height);
}

}  // namespace game
