#pragma once

#include <functional>
#include <memory>

#include "core/Engine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

struct CourierDataConfig;

/// A courier's tile in the courier popup.
class UICourierItemGroup : public Component {
public:
    static void Describe(Fields<UICourierItemGroup>& fields);

    void Setup(std::shared_ptr<CourierDataConfig> courier, std::function<void()> action);
    /// The profile rebuilds its couriers after every change; this takes the new record.
    void UpdateData();
    void UpdateLevelText();
    void OnSelect() { m_Selector->SetActive(true); }
    void OnDeSelect() { m_Selector->SetActive(false); }
    bool IsSelected() const { return m_Selector->IsActiveSelf(); }
    void SetLock(bool isunlock) { m_Lock->SetActive(!isunlock); }

    std::shared_ptr<CourierDataConfig> data;

private:
    Ref<engine::Image> m_Icon;
    Ref<engine::Text> m_Level;
    Ref<engine::Button> m_Button;
    Ref<Object> m_Selector, m_Lock;
};

}  // namespace game
