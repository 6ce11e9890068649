#pragma once

#include "core/GUIManager.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// A notice with one button, or a question with two. `GUIManager::ShowMessage` fills and opens it.
class PopupMessage : public UICanvas {
public:
    using Action = GUIManager::Action;

    static void Describe(Fields<PopupMessage>& fields);

    void Setup(PopupMessageType type, std::string_view title, std::string_view mess, Action yes_callback,
               Action no_callback, Action ok_callback);
    void OnOk() { Answer(m_OKCallBack); }
    void OnYes() { Answer(m_YesCallback); }
    void OnCancel() { Answer(m_NoCallback); }
    /// A notice is answered by the back key as by its one button.
    void OnBack() override;

private:
    void WhenCreated() override;
    /// Takes a copy, because the action may set up the next message.
    void Answer(Action action);
    void FitMessage();

    Ref<engine::Button> m_BtnOK, m_BtnYes, m_BtnCancle;
    Ref<engine::Text> m_TxtTitle, m_TxtMessage, m_TxtOk, m_TxtYes, m_TxtCancle;
    Ref<engine::RectTransform> m_Frame;
    float m_FrameHeight = 0;  ///< The template's, which a short message keeps.
    float m_Margins = 0;      ///< The box's height about its message.
    Action m_OKCallBack, m_YesCallback, m_NoCallback;
};

}  // namespace game
