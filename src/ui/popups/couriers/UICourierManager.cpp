/*
 * Keeps the menu's courier models in step with the profile, once at the start and again on each
 * UpdateCourierUI event.
 */
#include "ui/popups/couriers/UICourierManager.h"

#include "config/PetRecords.h"
#include "core/EventManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

void ActiveCourierForm(Object& model, int level) {
    const bool flies = level >= CourierDataConfig::kMaxLevel;
    model.ChildAt(0).SetActive(!flies);
    model.ChildAt(1).SetActive(flies);
}

void UICourierManager::WhenStarted() {
    EventManager::StartListening(Keys::UpdateCourierUI, this, &UICourierManager::UpdateCourierUI);
    // The event only reports changes, so the first state has to be drawn here.
    UpdateCourierUI();
}

void UICourierManager::UpdateCourierUI() {
    PlayerProfile& profile = ProfileManager::MyProfile();
    const auto couriers = profile.GetAllCourier();
    for (size_t index = 0; const auto& model : m_ObjCourier) {
        // Pairing is by position; more models than couriers would make at() throw.
        const CourierDataConfig& courier = *couriers.at(index++);
        model->SetActive(profile.IsEquiped(courier.id));
        ActiveCourierForm(*model, courier.lv);
    }
}

}  // namespace game
