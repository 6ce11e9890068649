#include "core/PopupMessage.h"

#include "config/GameData.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr int kTextYes = 125;
constexpr int kTextOk = 126;
constexpr int kTextCancel = 128;
/// Canvas units that a grown box leaves free above and below it.
constexpr float kScreenMargin = 120;

}  // namespace

void PopupMessage::Describe(Fields<PopupMessage>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_BtnOK", &PopupMessage::m_BtnOK);
    fields("m_BtnYes", &PopupMessage::m_BtnYes);
    fields("m_BtnCancle", &PopupMessage::m_BtnCancle);
    fields("m_TxtTitle", &PopupMessage::m_TxtTitle);
    fields("m_TxtMessage", &PopupMessage::m_TxtMessage);
    fields("m_TxtOk", &PopupMessage::m_TxtOk);
    fields("m_TxtYes", &PopupMessage::m_TxtYes);
    fields("m_TxtCancle", &PopupMessage::m_TxtCancle);
    fields("m_Frame", &PopupMessage::m_Frame);
}

void PopupMessage::WhenCreated() {
    Init(false);
    m_FrameHeight = m_Frame->Size().y;
    m_Margins = m_FrameHeight - m_TxtMessage->GetRect().Size().y;
    GUIManager::AddClickEvent(m_BtnOK, this, &PopupMessage::OnOk);
    GUIManager::AddClickEvent(m_BtnYes, this, &PopupMessage::OnYes);
    GUIManager::AddClickEvent(m_BtnCancle, this, &PopupMessage::OnCancel);
}

void PopupMessage::Setup(PopupMessageType type, std::string_view title, std::string_view mess, Action yes_callback,
                         Action no_callback, Action ok_callback) {
    m_YesCallback = std::move(yes_callback);
    m_NoCallback = std::move(no_callback);
    m_OKCallBack = std::move(ok_callback);
    m_TxtOk->SetText(engine::ToUpper(GameText(kTextOk)));
    m_TxtYes->SetText(engine::ToUpper(GameText(kTextYes)));
    m_TxtCancle->SetText(engine::ToUpper(GameText(kTextCancel)));
    m_TxtTitle->SetText(title);
    m_TxtMessage->SetText(mess);
    FitMessage();

    const bool isQuestion = type != PopupMessageType::OK;
    m_BtnOK->SetActive(!isQuestion);
    m_BtnYes->SetActive(isQuestion);
    m_BtnCancle->SetActive(isQuestion);
}

void PopupMessage::FitMessage() {
    // A long message, such as one that names a deep folder, makes the box taller rather than its words small.
    const float needed = m_TxtMessage->PreferredHeight(m_TxtMessage->GetRect().Size().x) + m_Margins;
    const float tallest = GetObject().GetComponent<engine::RectTransform>()->Size().y - 2 * kScreenMargin;
    m_Frame->SetLength(1, std::max(m_FrameHeight, std::min(needed, tallest)));
}

void PopupMessage::OnBack() {
    if (m_BtnOK->GetObject().IsActiveSelf()) {
        OnOk();
    } else {
        UICanvas::OnBack();
    }
}

void PopupMessage::Answer(Action action) {
    // The buttons stay tappable while the popup fades, and a second "Yes" would spend the player's gems again.
    if (IsClosing) return;
    OnClose();
    if (action) action();
}

}  // namespace game
