#pragma once

#include "ui/popups/endless/SeasonPopup.h"

namespace game {

/// The door to the endless mode, in which the hero fights stage after stage until he falls.
class PopupEndless : public SeasonPopup {
public:
    static void Describe(Fields<PopupEndless>& fields) { fields.Inherit<SeasonPopup>(); }

private:
    void WhenCreated() override;
    void EnterMatch() override;
};

}  // namespace game
