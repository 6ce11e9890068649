#pragma once

#include <vector>

#include "core/Engine.h"

namespace game {

/// Shows the form that suits the level. A courier's model has its walking form as first child, and then its flying one.
void ActiveCourierForm(Object& model, int level);

/// Shows the equipped courier beside the hero in the main menu.
class UICourierManager : public Component {
public:
    static void Describe(Fields<UICourierManager>& fields) { fields("m_ObjCourier", &UICourierManager::m_ObjCourier); }

    void UpdateCourierUI();

private:
    void WhenStarted() override;

    std::vector<Ref<Object>> m_ObjCourier;  ///< In the order of the profile's couriers.
};

}  // namespace game
