#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class GearData;

/// The tile of a gear, or of an empty socket.
class UIGear : public Component {
public:
    using Tapped = std::function<void(int slotID)>;

    static constexpr int kNoSocket = -1;

    static void Describe(Fields<UIGear>& fields);

    /// Sockets count from 1. Without a gear it shows as locked.
    void Setup(std::shared_ptr<GearData> gear, int slotID, Tapped onClick);
    /// Changes the picture alone: the level and the frame stay.
    void Setup(int gearID, int level, int slotID, Tapped onClick);
    void SetLock(bool isLock) { m_PanelLock->SetActive(isLock); }
    void SetTriggerAnimator(std::string_view trigger);
    void OnClick();

    int m_SlotID = 0;
    int m_Level = 0;
    std::shared_ptr<GearData> m_GearData;

private:
    void WhenCreated() override;
    void ShowPicture(int gearID);

    Ref<engine::Image> m_ImageGear, m_ImageGearBorder;
    Ref<Object> m_PanelLock;
    Ref<engine::Button> m_ButtonClick;
    Ref<engine::Text> m_TextLevel;
    Ref<engine::Animator> m_Animator;
    engine::Sprite m_NonGearSprite;
    Tapped m_OnClick;
};

}  // namespace game
