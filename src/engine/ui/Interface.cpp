/*
 * Keeps canvases in two lists, for the screen and for the world, and runs layout, drawing and hit
 * testing over them. Walk puts canvases and their descendants into one drawing order and works out
 * the surroundings of each widget. Drawing and hit testing on the screen share it, so what is
 * drawn last is hit first. Layout groups queue themselves in m_DueLayouts, which UpdateLayout
 * empties in rounds.
 */
#include "engine/ui/Interface.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Painter.h"

namespace engine {
namespace {

/// Each round carries a change of size one group further up or down.
constexpr int kMostLayoutRounds = 32;

/// Goes through canvases in drawing order.
class Walk {
public:
    explicit Walk(const Interface::Visit& visit) : m_Visit(visit) {}

    void Add(const Canvas& canvas, const Surroundings& surroundings = {}) {
        m_Layers.emplace(canvas.SortingOrder().value_or(0), Layer{&canvas.GetObject(), surroundings});
    }

    void Run() {
        // Entering a layer may add more. Taking the lowest each time puts a nested canvas of order
        // 5 after a waiting one of order 3, and a multimap keeps equal orders as they were added.
        while (!m_Layers.empty()) {
            const Layer layer = m_Layers.extract(m_Layers.begin()).mapped();
            Enter(*layer.root, layer.surroundings, true);
        }
    }

private:
    struct Layer {
        const Object* root;
        Surroundings surroundings;
    };

    void Enter(const Object& object, Surroundings surroundings, bool startsLayer) {
        m_Widgets.clear();
        ForEachEnabled<Widget>(object, [this](Widget& widget) { m_Widgets.push_back(&widget); });
        // A nested canvas with an order of its own leaves with its whole subtree to wait as a
        // layer. It keeps the surroundings gathered so far except the clip. startsLayer stops it
        // from being queued again when its turn comes.
        if (const Canvas* canvas = startsLayer ? nullptr : SortedCanvas()) {
            surroundings.clip.reset();
            return Add(*canvas, surroundings);
        }
        // All widgets affect the surroundings before the first is visited, so a change also holds
        // for widgets earlier on the same object. Both loops must end before the children are
        // entered, as that refills m_Widgets.
        for (const Widget* widget : m_Widgets) widget->Affect(surroundings);
        for (Widget* widget : m_Widgets) m_Visit(*widget, surroundings);
        for (const Object* child : object.Children()) {
            if (child->IsActive()) Enter(*child, surroundings, false);
        }
    }

    const Canvas* SortedCanvas() const {
        for (const Widget* widget : m_Widgets) {
            if (&widget->Class() != &ClassOf<Canvas>()) continue;
            if (const auto* canvas = static_cast<const Canvas*>(widget); canvas->SortingOrder()) return canvas;
        }
        return nullptr;
    }

    const Interface::Visit& m_Visit;
    std::multimap<int, Layer> m_Layers;
    std::vector<Widget*> m_Widgets;  ///< Of the object being entered.
};

void Paint(DrawList& list, Widget& widget, const Surroundings& surroundings) {
    if (surroundings.tint.a <= 0) return;
    Painter painter(list, widget.GetObject(), surroundings);
    widget.Draw(painter);
}

// Swaps the canvas's own rotation for the given one, turning about the canvas's position so that
// it stays in place.
Mat4 TurnTowards(const Canvas& canvas, Quat rotation) {
    const Vec3 position = canvas.Position();
    const Mat4 turn = glm::mat4_cast(rotation * Inverse(canvas.Rotation()));
    return glm::translate(glm::translate(Mat4(1), position) * turn, -position);
}

}  // namespace

Interface::Interface() {
    // The second time is for what end-of-frame routines and destruction changed, which would be drawn out of place.
    for (const Phase phase : {Phase::Layout, Phase::Commit}) World::Current().On(phase, [this] { UpdateLayout(); });
}

// IsInWorld must answer the same here and in Remove, or the pointer would stay behind in the other
// list.
void Interface::Add(Canvas& canvas) { (canvas.IsInWorld() ? m_WorldCanvases : m_ScreenCanvases).push_back(&canvas); }

void Interface::Remove(Canvas& canvas) { std::erase(canvas.IsInWorld() ? m_WorldCanvases : m_ScreenCanvases, &canvas); }

void Interface::UpdateLayout() {
    for (Canvas* canvas : m_ScreenCanvases) canvas->CoverScreen();
    for (int round = 0; !m_DueLayouts.empty(); ++round) {
        // The exchange empties the queue first, so groups marked during a rebuild wait for the
        // next round.
        for (const Ref<LayoutGroup>& group : std::exchange(m_DueLayouts, {})) {
            if (!group) continue;
            if (round < kMostLayoutRounds) {
                group->Rebuild();
                ++m_LayoutCount;
            } else {
                // Rounds 0 to 31 rebuild. The one after only clears the marks, which ends the loop
                // and lets the groups be queued again later.
                group->m_IsDue = false;
                Log::Error("{}: its layout and another keep resizing each other", group->DebugName());
            }
        }
    }
}

void Interface::VisitScreen(const Visit& visit) {
    Walk walk(visit);
    for (const Canvas* canvas : m_ScreenCanvases) {
        if (canvas->IsRoot()) walk.Add(*canvas);
    }
    walk.Run();
}

std::vector<Ref<Object>> Interface::HitTest(Vec2 screenPosition) {
    const Vec2 point = Use<Screen>().ScreenToCanvasPlane(screenPosition);
    std::vector<Ref<Object>> hits;
    VisitScreen([&](Widget& widget, const Surroundings& surroundings) {
        if (!surroundings.takesHits || !widget.TakesHits()) return;
        if (surroundings.clip && !surroundings.clip->Contains(point)) return;
        RectTransform& rect = widget.GetRect();
        // In the space of a widget that is scaled to nothing, every point is the origin.
        if (rect.WorldArea().IsEmpty() || !rect.Area().Contains(rect.ToLocal(point))) return;
        // Widgets of one object are visited in a row, so comparing with the last hit is enough to
        // list it once.
        if (hits.empty() || hits.back() != &widget.GetObject()) hits.push_back(widget.GetObject());
    });
    std::ranges::reverse(hits);
    return hits;
}

void Interface::Draw(InterfaceFrame& frame) {
    DrawWorld(frame);
    for (const Canvas* canvas : m_ScreenCanvases) {
        if (canvas->IsRoot()) frame.screenRoots.push_back(&canvas->GetObject());
    }
    const Rect screen = Use<Screen>().CanvasArea();
    VisitScreen([&](Widget& widget, const Surroundings& surroundings) {
        if (surroundings.clip) {
            const Rect window = surroundings.clip->Intersection(screen);
            // With a window from x 0 to 100 and a widget from 120 to 200, min is 120 and max 100,
            // and the widget is skipped.
            const Rect shown = window.Intersection(widget.GetRect().WorldArea());
            if (shown.min.x > shown.max.x || shown.min.y > shown.max.y) return;
        }
        Paint(frame.screen, widget, surroundings);
    });
}

void Interface::DrawWorld(InterfaceFrame& frame) {
    // Needs a name: Walk keeps only a reference, and a Visit made in its argument would be gone
    // before Run.
    const Visit paint = [&](Widget& widget, const Surroundings& around) { Paint(frame.world, widget, around); };
    Walk walk(paint);
    for (const Canvas* canvas : m_WorldCanvases) {
        if (!canvas->IsRoot()) continue;
        Surroundings surroundings;
        if (canvas->FacesCamera()) surroundings.warp = TurnTowards(*canvas, frame.cameraRotation);
        walk.Add(*canvas, surroundings);
    }
    walk.Run();
}

}  // namespace engine
