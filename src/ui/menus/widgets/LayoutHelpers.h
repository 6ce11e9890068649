#pragma once

#include "core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// A cell of a layout that takes its size from another rectangle, as the main menu's pages do.
class LayoutFixCellSize : public Component {
public:
    void Setup(engine::RectTransform& target) { engine::RectTransform::Of(GetObject()).SetSize(target.Size()); }
};

/// Lifts a drop-down's list above everything else, if it has a canvas.
class UIDropdownTemplate : public Component {
    static constexpr int kSortingOrder = 30000;

    void WhenEnabled() override {
        if (const auto canvas = GetComponent<engine::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
    }
};

/// Only marks its object as a scroll view.
class UIScrollView : public Component {};

}  // namespace game
