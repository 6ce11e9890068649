#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "ui/popups/match/MatchResultPopup.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// Celebrates a won match, offers the video box, and leads on to the next screen.
class PopupWinLevel : public MatchResultPopup {
public:
    static void Describe(Fields<PopupWinLevel>& fields);

    /// `time` is in seconds.
    void Setup(int level, int time, int killPercent, int exp);
    void OnNext();
    void OnHome();
    void OnWatchAdsWinBox();
    static void OnOpenLevelMap();
    static void OnOpenBossModePopup();
    void OnClose() override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EachFrame() override;

    Routine RevealButtons();
    Routine CountResult();
    void OnOpenWinBoxSuccess();
    void SetBoxOpened(bool isOpened);

    Ref<engine::Text> m_TextTime, m_TextKillPer, m_TextWinningBoxTime;
    Ref<Object> m_PanelButton;
    Ref<engine::Button> m_ButtonNext, m_ButtonReplay, m_ButtonHome;
    Ref<Object> m_ImagePremium;

    Ref<engine::Button> m_ButtonAdsWinBox;
    Ref<Object> m_BoxPrompt;  ///< Shown while the box can be opened.
    Ref<engine::Image> m_ImageVideoBox;
    std::array<engine::Sprite, 2> m_VideoBoxSprites;  ///< Closed, then opened.
    Ref<Object> m_PanelOpenBox, m_PanelTimeToNextBox;
    Ref<Object> m_FreeAds, m_NonFreeAds;

    int m_TotalTime = 0;
    int m_TotalKillPer = 0;
    bool isOpenedBox = false;
};

}  // namespace game
