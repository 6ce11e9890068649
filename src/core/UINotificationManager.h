#pragma once

#include "core/Engine.h"

namespace game {

/// Shows the new-mail notice for the first mail that arrives after each visit to the mailbox.
class UINotificationManager : public Component {
public:
    static void Describe(Fields<UINotificationManager>& fields);

private:
    void WhenStarted() override;
    void OnMailReceived();
    Routine coShowNotify();

    Ref<Object> m_MailObject;
};

}  // namespace game
