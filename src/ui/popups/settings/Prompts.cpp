/*
 * Runs three separate prompts: rating the game, entering a gift code and quitting. The first two
 * are canvas popups that open through GUIManager, while the exit prompt is a plain component that
 * switches itself on and off. The rating prompt puts a yes or a no in the profile and tells its
 * caller through a stored callback, if one is set.
 */
#include "ui/popups/settings/Prompts.h"

#include "core/GUIManager.h"
#include "engine/app/Platform.h"
#include "engine/base/Text.h"
#include "engine/scene/Tween.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/popups/settings/PopupSettings.h"

namespace game {

namespace {

// The rating states given to the profile. "Later" writes neither, so the earlier state stands.
constexpr int kRated = 1, kDeclined = 2;
constexpr float kShrinkSeconds = 0.25f;

}  // namespace

void PopupRateGame::Describe(Fields<PopupRateGame>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_BtnYes", &PopupRateGame::m_BtnYes);
    fields("m_BtnNo", &PopupRateGame::m_BtnNo);
    fields.Operation("Open", &PopupRateGame::Open);
}

void PopupRateGame::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_BtnYes, this, &PopupRateGame::OnRate);
    GUIManager::AddClickEvent(m_BtnNo, this, &PopupRateGame::OnNo);
}

// The close button counts as "later", so the callback runs for it too.
void PopupRateGame::WhenStarted() { GUIManager::AddClickEvent(m_ButtonClose, this, &PopupRateGame::OnLater); }

void PopupRateGame::Open() { GUIManager::Instance()->ShowUIPopup(this, false); }

void PopupRateGame::OnRate() {
    // Set before the callback, which can then already read the new state.
    ProfileManager::MyProfile().SetRateGameState(kRated);
    if (m_OnAnswered) m_OnAnswered();
    OpenNamedLink("store");
}

void PopupRateGame::OnNo() {
    ProfileManager::MyProfile().SetRateGameState(kDeclined);
    OnLater();
}

void PopupRateGame::OnLater() {
    // A second tap while the popup closes would otherwise run the callback again.
    if (IsClosing) return;
    if (m_OnAnswered) m_OnAnswered();
    OnClose();
}

void PopupGiftCode::Describe(Fields<PopupGiftCode>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_InputGiftCode", &PopupGiftCode::m_InputGiftCode);
    fields("m_ButtonSend", &PopupGiftCode::m_ButtonSend);
    fields("m_PanelInfor", &PopupGiftCode::m_PanelInfor);
    fields("m_PanelInsert", &PopupGiftCode::m_PanelInsert);
    fields("m_PanelWrong", &PopupGiftCode::m_PanelWrong);
    fields.Operation("Open", &PopupGiftCode::Open);
}

void PopupGiftCode::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_ButtonSend, this, &PopupGiftCode::Send);
}

void PopupGiftCode::WhenEnabled() {
    // Closing shrinks the content to nothing, so without this reset the popup would come back
    // invisible.
    m_Content->SetLocalScale(1);
    m_PanelInfor->SetActive(true);
    m_PanelInsert->SetActive(false);
    m_PanelWrong->SetActive(false);
}

void PopupGiftCode::Open() { GUIManager::Instance()->ShowUIPopup(this, false); }

void PopupGiftCode::OnComplete(bool actionDelete) { Log::Info("Complete Request Gift Code {}", actionDelete); }

void PopupGiftCode::SaveItem(const ItemPackages& items) {
    for (const auto& item : items) ProfileManager::Instance()->ProcessItemPack(*item);
    // Saved once after the last item, not after each of them.
    ProfileManager::MyProfile().SaveDataToLocal(false);
}

void PopupGiftCode::Send() {
    if (m_InputGiftCode->GetText().empty()) return;
    // The code has to be taken before the next line clears the field.
    giftCode = engine::Trim(m_InputGiftCode->GetText());
    m_InputGiftCode->SetText("");
}

// Puts the real closing off: the content shrinks for a quarter of a second, and then the base
// class closes the popup. The tween is owned by the popup because its completion uses `this`.
void PopupGiftCode::OnClose() {
    engine::Tween::Scale(m_Content, Vec3(0, 0, 1), kShrinkSeconds).OwnedBy(this).OnComplete([this] {
        UICanvas::OnClose();
    });
}

// Inherits no canvas fields, because this prompt derives from Component.
void PopupExitGame::Describe(Fields<PopupExitGame>& fields) {
    fields("m_BtnYes", &PopupExitGame::m_BtnYes);
    fields("m_BtnCancle", &PopupExitGame::m_BtnCancle);
    fields.Operation("Open", &PopupExitGame::Open);
}

void PopupExitGame::WhenCreated() {
    GUIManager::AddClickEvent(m_BtnYes, this, &PopupExitGame::OnExit);
    GUIManager::AddClickEvent(m_BtnCancle, this, &PopupExitGame::OnClose);
}

void PopupExitGame::OnExit() { engine::Platform::Quit(); }

}  // namespace game
