#pragma once

#include <vector>

#include "core/UITab.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ButtonVIP;
class UICharacterProfile;

/// The home page of the main menu: the hero in the current world, the way into battle, and the buttons of most popups.
/// Each time the menu is loaded it also opens whatever popup is due.
class PanelDashboard : public UITab {
public:
    static void Describe(Fields<PanelDashboard>& fields);

    void Setup() override;

    void OnBattle();
    void OpenWorldMap();
    void OnOpenPopupBox();
    void OnOpenMail();
    void OnOpenVIPBoard();
    void OnOpenDailyGift();
    void OnOpenSettings();
    void OnOpenRank();
    void OnPlayEndless();
    void OnPlayBossMode();
    void OnOpenEndlessQuest();
    void OnOpenSuperSale();
    void OnOpenStarterPack();
    void OnOpenJudgeSale();

private:
    void WhenEnabled() override { SetupEndlessStatus(); }
    void WhenStarted() override;
    void EachFrame() override { UpdateFreeBox(); }
    void Listen();
    void BindButtons();
    void InitWorldMap();

    void UpdateVipStatus();
    void UpdateWorldMap();
    void UpdateEndless();
    void SetupEndlessStatus();
    void UpdateMailNotification();
    void UpdateDailyGiftNotification();
    void UpdateFreeBox();

    void CheckPassWorld();
    Routine CheckTutorial();
    void CheckShowDailyGift();
    void CheckShowSale(int checks);
    static void ShowRequire(int level);

    std::vector<Ref<Object>> m_ListWorld;  ///< Each is a button.
    Ref<UICharacterProfile> m_UICharacterProfile;
    Ref<ButtonVIP> m_VIPStatus;
    Ref<engine::Button> m_ButtonBattle, m_ButtonBox, m_ButtonMail, m_ButtonVIP;
    Ref<engine::Button> m_ButtonDailyGift, m_ButtonSettings, m_ButtonRank, m_ButtonSuperSale;
    Ref<engine::Text> m_MailNotification;  ///< Its parent is the badge.
    Ref<engine::Text> m_TextWorldName, m_TextWorldLevel;
    Ref<Object> m_FreeBox;
    Ref<Object> m_NofityDailyGift;
    Ref<engine::Text> m_HeroicEndless, m_NormalEndless;
    Ref<Object> m_GOEndlessStatus;
    Ref<engine::Text> m_TextEndlessRequire;
};

}  // namespace game
