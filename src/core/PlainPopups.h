#pragma once

#include "core/UICanvas.h"
#include "core/UIID.h"

namespace game {

/// A popup that stands in its scene and does nothing but open and close.
template <UIID Id>
class PlainPopup : public UICanvas {
    void WhenCreated() override {
        m_ID = Id;
        Init(false);
    }
};

class PopupLevel : public PlainPopup<UIID::POPUP_LEVEL> {};
class PopupInventory : public PlainPopup<UIID::POPUP_INVENTORY> {};
class PopupMission : public PlainPopup<UIID::POPUP_MISSION> {};

}  // namespace game
