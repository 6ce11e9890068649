/*
 * Passes each mailbox change on to the live profile and then raises the events, so a listener that
 * reads the list finds the new state.
 */
#include "profile/MailHandler.h"

#include "core/EventManager.h"
#include "core/Keys.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

void AnnounceChange() {
    EventManager::TriggerEvent(Keys::CheckMailBox);
    EventManager::TriggerEvent(Keys::UpdateMailNotification);
}

}  // namespace

void MailHandler::SendMail(std::shared_ptr<Mail> mail) {
    ProfileManager::MyProfile().AddMail(std::move(mail));
    AnnounceChange();
    // Raised for an arrival alone; a deletion raises just the two events of AnnounceChange.
    EventManager::TriggerEvent(Keys::OnMailReceived);
}

void MailHandler::DeleteMail(int id) {
    ProfileManager::MyProfile().DeleteMail(id);
    AnnounceChange();
}

void MailHandler::DeleteAllMail() {
    ProfileManager::MyProfile().DeleteAllMail();
    AnnounceChange();
}

const std::vector<std::shared_ptr<Mail>>& MailHandler::GetMailList() { return ProfileManager::MyProfile().GetMails(); }

}  // namespace game
