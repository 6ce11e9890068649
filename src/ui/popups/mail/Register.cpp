#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/popups/mail/MailPopups.h"

namespace game {

void RegisterMailComponents() { engine::Register<PopupMail, PopupReadMail, UIMailItem>(); }

}  // namespace game
