/*
 * Shows the mail object for 4 seconds when a mail event arrives while the game manager's flag asks
 * for it.
 */
#include "core/UINotificationManager.h"

#include "core/EventManager.h"
#include "core/GameManager.h"

namespace game {
namespace {

constexpr float kNoticeTime = 4;

}  // namespace

void UINotificationManager::Describe(Fields<UINotificationManager>& fields) {
    fields("m_MailObject", &UINotificationManager::m_MailObject);
}

void UINotificationManager::WhenStarted() {
    EventManager::StartListening(Keys::OnMailReceived, this, &UINotificationManager::OnMailReceived);
}

void UINotificationManager::OnMailReceived() {
    // Reads and clears the flag in one step, so further mail events show nothing until it is set
    // again.
    if (std::exchange(GameManager::Instance()->IsNeedShowMailNotify, false)) StartRoutine(coShowNotify());
}

Routine UINotificationManager::coShowNotify() {
    m_MailObject->SetActive(true);
    co_await engine::Seconds(kNoticeTime);
    m_MailObject->SetActive(false);
}

}  // namespace game
