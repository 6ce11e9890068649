#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Button;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

/// Makes the scroll view on its object come to rest on a page, which it shows larger and brighter than the others.
/// Pages count from 0.
class ScrollSnapRect : public Component, public engine::DragHandler {
public:
    static void Describe(Fields<ScrollSnapRect>& fields);

    /// Its owner calls this each time it shows it.
    void Setup();
    void NextScreen() { LerpToPage(_currentPage + 1); }
    void PreviousScreen() { LerpToPage(_currentPage - 1); }
    void SetPage(int page);
    void LerpToPage(int page);
    int CurrentPage() const { return _currentPage; }
    int GetNearestPage() const;
    void UpdateSizePage();

    int startingPage = 0;

private:
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDragBegan(const engine::PointerEvent&) override { _lerp = _dragging = false; }
    void WhenDragged(const engine::PointerEvent& event) override;
    void WhenDragEnded(const engine::PointerEvent& event) override;
    void SetPagePositions();
    void InitPageSelection() const;

    float fastSwipeThresholdTime = 0.3f;   ///< Seconds.
    int fastSwipeThresholdDistance = 100;  ///< Canvas units, like the other lengths.
    float decelerationRate = 10;
    Ref<engine::Button> prevButton, nextButton;  ///< Optional.
    engine::Sprite unselectedPage, selectedPage;
    Ref<Object> pageSelectionIcons;
    int m_OffsetX = 750;
    int m_Width = 250;

    Ref<engine::ScrollView> _scrollRectComponent;
    Ref<engine::RectTransform> _container;
    bool _horizontal = true;
    int _fastSwipeThresholdMaxLimit = 0;
    std::vector<Vec2> _pagePositions;  ///< Where the content stands for each page.
    int _currentPage = 0;
    bool _lerp = false;
    bool _dragging = false;
    double _timeStamp = 0;
    Vec2 _startPosition{0, 0};
};

}  // namespace game
