#pragma once

#include "core/GUIManager.h"

namespace game {

/// Opens a popup that prepares itself, over those that are open. One that cannot be made is not shown.
inline void OpenPopup(UIID id) {
    const auto screens = GUIManager::Instance();
    screens->ShowUIPopup(screens->GetUICanvasByID(id), false);
}

/// The same for a popup that is given its `Setup` first.
template <class Popup, class... Arguments>
void OpenPrepared(UIID id, const Arguments&... arguments) {
    const auto popup = GUIManager::Instance()->GetUICanvasByID<Popup>(id);
    if (!popup) return;
    popup->Setup(arguments...);
    GUIManager::Instance()->ShowUIPopup(popup, false);
}

}  // namespace game
