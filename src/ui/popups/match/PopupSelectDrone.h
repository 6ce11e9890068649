#pragma once

#include <functional>

#include "config/PetRecords.h"
#include "core/UICanvas.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The card of one drone on offer.
class UIDronePickup : public Component {
public:
    static void Describe(Fields<UIDronePickup>& fields);

    void Setup(const DroneDataConfig& data, std::function<void(int droneID)> onSelectDrone);

private:
    void WhenCreated() override;
    void OnSelectDrone();

    Ref<engine::Button> m_ButtonSelect;
    Ref<engine::Image> m_ImageDrone;
    Ref<engine::Text> m_TextName, m_TextDescription;
    const DroneDataConfig* m_DataConfig = nullptr;
    std::function<void(int)> m_OnSelectDrone;
};

/// Offers the hero one of two drones. The match goes on behind it.
class PopupSelectDrone : public UICanvas {
public:
    static void Describe(Fields<PopupSelectDrone>& fields);

    void Setup(int droneID_1, int droneID_2);
    void OnSelectDrone(int droneID);

private:
    void WhenCreated() override;

    Ref<UIDronePickup> m_UIDronePickup_1, m_UIDronePickup_2;
};

}  // namespace game
