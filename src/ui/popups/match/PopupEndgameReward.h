#pragma once

#include "config/ItemPackage.h"
#include "core/UICanvas.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class UIEndgameRewards;

/// Offers a rolled bundle for a video, between the win popup and the next screen.
class PopupEndgameReward : public UICanvas {
public:
    static void Describe(Fields<PopupEndgameReward>& fields);

    void Setup(std::function<void()> closeCallback);
    void SetupRewards(const ItemPackages& rewards);
    void OnWatchVideo();
    void OnSkip();

private:
    void WhenCreated() override;
    void OnWatchVideoSuccess();
    void SetGranted(bool isGranted);

    Ref<UIEndgameRewards> m_UIRewards;
    Ref<Object> m_PanelButton;
    Ref<engine::Button> m_ButtonWatch, m_ButtonSkip, m_ButtonClaim;
    Ref<engine::Text> m_TextDescription;

    ItemPackages m_Rewards;
    bool m_IsGranted = false;
};

}  // namespace game
