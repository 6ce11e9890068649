#pragma once

#include "ui/popups/match/MatchResultPopup.h"

namespace game {

/// Shows what the hero gathered before falling.
class PopupLoseLevel : public MatchResultPopup {
public:
    static void Describe(Fields<PopupLoseLevel>& fields);

    void Setup();
    void OnHome();

private:
    void WhenCreated() override;
};

}  // namespace game
