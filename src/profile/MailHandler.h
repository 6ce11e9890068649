#pragma once

#include <memory>
#include <vector>

#include "profile/Mail.h"

namespace game {

/// The way to change the live profile's mailbox, so that the screens hear of it.
class MailHandler {
public:
    static void SendMail(std::shared_ptr<Mail> mail);
    static void DeleteMail(int id);
    static void DeleteAllMail();
    static const std::vector<std::shared_ptr<Mail>>& GetMailList();
};

}  // namespace game
