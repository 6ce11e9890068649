#pragma once

#include "core/UICanvas.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace game {

/// Dims the screen but for one button, and points at that until it is tapped. The back key is dead meanwhile.
class PopupTutorial : public UICanvas {
public:
    static void Describe(Fields<PopupTutorial>& fields);

    /// `parent` has a `TutorialElement` and a button, which keeps its own action.
    void Setup(Ref<Object> parent);
    void OnComplete();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDestroyed() override;
    void Dismiss();

    Ref<Object> Pointer;
    Ref<Object> CurrentTut;
    Ref<engine::Canvas> canvas;  ///< Lifts the target above the overlay, for the eye and for taps.
    float m_OffScreenTime = 0;   ///< How long the target has been off the screen.
};

}  // namespace game
