#pragma once

#include "core/Engine.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Shows the player's energy and, while it is not full, the time to the next point.
class UIEnergyBar : public Component {
public:
    static void Describe(Fields<UIEnergyBar>& fields);

    void UpdateEnergy();
    void UpdateTimeToNextAdd();

private:
    void WhenCreated() override;
    void EachFrame() override { UpdateTimeToNextAdd(); }

    Ref<engine::Text> m_TextEnergy, m_TextTimeToNextAdd;
    Ref<Object> m_ButtonAdd;
};

/// Shows the player's gold on any screen.
class UIGoldBar : public Component {
public:
    static void Describe(Fields<UIGoldBar>& fields);

private:
    void EachFrame() override;

    Ref<engine::Text> m_TextGold;
};

/// Shows the player's gadium on any screen.
class UIDustBar : public Component {
public:
    static void Describe(Fields<UIDustBar>& fields);

private:
    void EachFrame() override;

    Ref<engine::Text> m_TextDust;
};

}  // namespace game
