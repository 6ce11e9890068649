#pragma once

#include "core/BigNumber.h"
#include "core/UICanvas.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// What work on a gear costs.
struct GearPrice {
    BigNumber gold;
    int gadium = 0;

    bool IsAffordable() const;
    /// Ask `IsAffordable` first: gadium can go below zero.
    void Pay() const;
};

/// What the two popups that work on a gear share: they tell the screens below of each change, and again on closing.
class GearPopup : public UICanvas {
public:
    static void Describe(Fields<GearPopup>& fields);

    void OnClose() override;

protected:
    /// Turns red the figure of which the player is short.
    static void ColorPrice(const GearPrice& price, engine::Text& goldText, engine::Text& gadiumText);
    void ShowGadiumHeld();
    void AnnounceChange();

private:
    void WhenEnabled() override { HasChange = false; }

    Ref<engine::Text> m_TextGadium;
    bool HasChange = false;
};

}  // namespace game
