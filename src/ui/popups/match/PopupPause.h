#pragma once

#include "core/UICanvas.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

/// Stops the match for as long as it is shown, and holds the sound, music and vibration switches.
class PopupPause : public UICanvas {
public:
    static void Describe(Fields<PopupPause>& fields);

    void Setup();
    void OnClose() override;
    void OnHome();
    /// For developer scenes.
    void Win();

private:
    void WhenCreated() override;
    void OnStartOpen() override;
    void OnResume();

    Ref<engine::Button> m_ButtonResume, m_ButtonHome;
    Ref<engine::Toggle> m_ButtonSound, m_ButtonMusic, m_ButtonVibrate;
    Ref<engine::Text> m_TextLevel, m_TextRoom;
};

}  // namespace game
