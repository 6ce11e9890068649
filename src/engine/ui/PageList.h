#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// A horizontal scroll view that puts its content's children side by side as pages, and always comes to rest with one
/// in its middle. Pages count from 0.
class PageList : public ScrollView {
public:
    static void Describe(Fields<PageList>& fields);

    PageList() { m_IsHorizontal = true; }

    /// With the page, when it has come to rest: on the starting page too.
    Signal<int> onSettled;

    int PageCount() const { return Content().GetObject().ChildCount(); }
    /// Where it stands each time it is enabled.
    void SetStartingPage(int page) { m_StartingPage = page; }
    /// The page that it rests on or is heading for.
    int TargetPage() const { return m_TargetPage; }
    void GoToPage(int page);
    void NextPage() { GoToPage(m_TargetPage + 1); }
    void PreviousPage() { GoToPage(m_TargetPage - 1); }

    void WhenDragEnded(const PointerEvent& event) override;
    void WhenWheelTurned(Vec2 notches) override;

private:
    void WhenEnabled() override;
    void WhenResized() override { ArrangePages(); }
    void Coast() override;

    /// From one page's middle to the next: the view's width.
    float PageWidth() const { return GetRect().Size().x; }
    void ArrangePages();

    int m_StartingPage = 0;
    Operation m_OnSettled;
    int m_TargetPage = 0;
    int m_ArrangedCount = 0;
    bool m_IsSettled = false;
};

}  // namespace engine
