#pragma once

#include <concepts>

#include "core/GUIManager.h"

namespace game {

/// What becomes of the popup on top when another opens over it: it stays in sight beneath, or fades out until the new
/// one closes (for good, if it `IsAutoRemove`).
enum class Previous { Stays, Hides };

/// The one way to open a popup: it is found or made, `prepare` sets it up, and then it is shown. One that cannot be
/// made is neither set up nor shown, and the answer is empty.
template <class Popup, std::invocable<Popup&> Prepare>
Ref<Popup> OpenPopup(UIID id, Previous previous, Prepare&& prepare) {
    const auto screens = GUIManager::Instance();
    const auto popup = screens->GetUICanvasByID<Popup>(id);
    if (!popup) return nullptr;
    prepare(*popup);
    screens->ShowUIPopup(popup, previous == Previous::Hides);
    return popup;
}

/// The same for a popup that is given its `Setup`.
template <class Popup, class... Arguments>
Ref<Popup> OpenPrepared(Previous previous, UIID id, const Arguments&... arguments) {
    return OpenPopup<Popup>(id, previous, [&](Popup& popup) { popup.Setup(arguments...); });
}

/// Over those that are open.
template <class Popup, class... Arguments>
Ref<Popup> OpenPrepared(UIID id, const Arguments&... arguments) {
    return OpenPrepared<Popup>(Previous::Stays, id, arguments...);
}

/// A popup that prepares itself, by default over those that are open.
inline void OpenPopup(UIID id, Previous previous = Previous::Stays) {
    OpenPopup<UICanvas>(id, previous, [](UICanvas&) {});
}

}  // namespace game
