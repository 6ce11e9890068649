#pragma once

#include <vector>

#include "core/UICanvas.h"

namespace engine {
class PageList;
class Text;
}  // namespace engine

namespace game {

class UISelectWorld;

/// The world chooser, which doubles as the congratulation on a newly opened world.
class PopupSelectWorld : public UICanvas {
public:
    static void Describe(Fields<PopupSelectWorld>& fields);
    /// Prepares it and shows it in place of the popup on top.
    static Ref<PopupSelectWorld> Open(bool fromSelectLevel);

    void Setup(bool fromSelectLevel);
    /// After `Setup`. It also selects the new world.
    void SetUpCongratNewWorld();
    void OnScrollSelected();
    void OnClickWorld();
    void OnSelectWorld();
    void OnClose() override;

private:
    void WhenCreated() override { Init(false); }
    void WhenEnabled() override { SetupScroll(); }
    void WhenStarted() override;
    void SetupScroll();
    void ShowCongratulation(bool isShown);
    static void UpdateWorld();
    static void OpenSelectLevel();

    Ref<engine::PageList> m_Scroll;  ///< A page for each world, and one more.
    std::vector<Ref<UISelectWorld>> m_Worlds;
    std::vector<Ref<Object>> m_WorldsObject;  ///< The congratulation's art.
    Ref<engine::Button> m_BtnSelect;
    Ref<Object> m_ButtonLeft, m_ButtonRight;
    Ref<Object> m_ScrollObject, m_ButtonBack, m_CongratNotify, m_WorldMapNew;
    Ref<engine::Text> m_WorldName;

    bool IsOpenFromSelectLevel = false;
    int m_WorldID = 1;  ///< The page in focus, from 1.
};

}  // namespace game
