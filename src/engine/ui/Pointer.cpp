/*
 * Turns the input events of each tick into hover, press, click, drag and wheel reports to handlers
 * on interface objects. A press fixes m_Pressed and m_Dragged, the nearest objects at or above the
 * hit that handle each, and later moves drag that same object wherever the pointer goes. Reports
 * pass on the shared m_Event, so MoveTo updates it before it sends them.
 */
#include "engine/ui/Pointer.h"

#include <utility>

#include "engine/input/ForThePlayer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

constexpr float kTapSlack = 20;           ///< Canvas units.
constexpr double kDoubleClickTime = 0.3;  ///< Seconds.

// Climbs from the object to the first that has an enabled handler; null when none has or the
// object is null.
template <class Handler>
Object* NearestWith(Object* object) {
    for (; object; object = object->Parent()) {
        bool hasOne = false;
        ForEachEnabled<Handler>(*object, [&](Handler&) { hasOne = true; });
        if (hasOne) break;
    }
    return object;
}

template <class Handler, class Parameter, class Argument>
void Send(Ref<Object> target, void (Handler::*report)(Parameter), const Argument& argument) {
    if (!target) return;
    ForEachEnabled<Handler>(
        *target, [&](Handler& handler) { Guard(target, "a pointer event", [&] { (handler.*report)(argument); }); });
}

}  // namespace

Pointer::Pointer() {
    const Input& input = Use<Input>();
    World::Current().On(Phase::Input, [this, &input] {
        // Asked in every tick, for a finger that rests on a list as a screen opens over it, and again before each
        // event, since the one before may have opened a screen.
        if (LetsGoWhileHeld()) return;
        const ForThePlayer finger;
        // A finger that stays down through a forced release sends no new press, so a stick under
        // it is pressed from here, once.
        if (std::exchange(m_WasHeld, false) && input.IsPointerHeld()) TakeUpStick(input.PointerPosition());
        for (const auto& event : input.Events()) {
            if (LetsGoWhileHeld()) return;
            std::visit([this](const auto& kind) { Handle(kind); }, event);
        }
    });
}

void Pointer::PassOn(const Object& from, DragReport report, const PointerEvent& event) {
    // Starts at the parent, or the report would come back to the object that passes it on.
    Send(NearestWith<DragHandler>(from.Parent()), report, event);
}

Ref<Object> Pointer::HitAt(Vec2 position) {
    const auto hits = Use<Interface>().HitTest(position);
    return hits.empty() ? nullptr : hits.front();
}

void Pointer::Handle(const input::PointerMoved& event) {
    MoveTo(event.position);
    if (m_Event.delta == Vec2(0)) return;
    if (m_IsDragging || TryBeginDrag()) Send(m_Dragged, &DragHandler::WhenDragged, m_Event);
}

void Pointer::Handle(const input::PointerPressed& event) {
    EndPress();
    EndDrag();
    MoveTo(event.position);
    m_Event.delta = {0, 0};
    m_Event.pressPoint = m_Event.point;
    m_PressPosition = event.position;

    const Ref<Object> hit = HitAt(event.position);
    m_Pressed = NearestWith<PressHandler>(hit);
    m_Dragged = NearestWith<DragHandler>(hit);
    // Compared before the last press is overwritten. Presses on one object at 0, 0.2 and 0.4 s
    // count 1, 2 and 3, since each is measured from the one before.
    const bool repeats = m_Pressed == m_LastPressed && Time::UnscaledNow() - m_LastPressTime < kDoubleClickTime;
    m_Event.clickCount = repeats ? m_Event.clickCount + 1 : 1;
    m_LastPressed = m_Pressed;
    m_LastPressTime = Time::UnscaledNow();

    Send(m_Pressed, &PressHandler::WhenPointerDown, m_Event);
    Send(m_Dragged, &DragHandler::WhenDragPossible, m_Event);
}

void Pointer::Handle(const input::PointerReleased& event) {
    // The release may bring a last move, which may even begin a drag; that ends a press on another
    // object, and with it the click.
    Handle(input::PointerMoved{event.position});
    // Worked out before EndPress clears m_Pressed. A press that is released over another object
    // gives no click.
    const Ref<Object> clicked = m_Pressed == NearestWith<PressHandler>(HitAt(event.position)) ? m_Pressed : nullptr;
    EndPress();
    Send(clicked, &PressHandler::WhenClicked, m_Event);
    EndDrag();
}

void Pointer::Handle(const input::Cancelled&) { LetGo(); }

void Pointer::Handle(const input::WheelTurned& event) {
    Send(NearestWith<WheelHandler>(HitAt(m_Event.position)), &WheelHandler::WhenWheelTurned, event.notches);
}

bool Pointer::LetsGoWhileHeld() {
    if (!IsHeld()) return false;
    LetGo();
    m_WasHeld = true;
    return true;
}

void Pointer::TakeUpStick(Vec2 position) {
    const Ref<Object> hit = HitAt(position);
    Object* const dragged = NearestWith<DragHandler>(hit);
    // One object must handle both press and drag, so a button that lies over a stick keeps it from
    // being taken up.
    if (!dragged || NearestWith<PressHandler>(hit) != dragged) return;
    bool takesItUp = false;
    ForEachEnabled<DragHandler>(*dragged, [&](DragHandler& handler) { takesItUp |= handler.TakesUpARestingFinger(); });
    if (takesItUp) Handle(input::PointerPressed{position});
}

void Pointer::LetGo() {
    EndPress();
    EndDrag();
    Hover(nullptr);
    m_LastPressed = nullptr;  // Nor is the next press the second of a double click.
}

void Pointer::MoveTo(Vec2 position) {
    m_Event.delta = position - m_Event.position;
    m_Event.position = position;
    m_Event.point = Use<Screen>().ScreenToCanvasPlane(position);
    Hover(HitAt(position));
}

void Pointer::Hover(Object* hit) {
    std::vector<Ref<Object>> hovered;
    for (; hit; hit = hit->Parent()) hovered.push_back(hit);
    // Replaced before the reports, which go over local copies, so a handler that changes the hover
    // does not disturb the loops. Moving between two buttons of one panel tells the buttons and
    // not the panel.
    const auto before = std::exchange(m_Hovered, hovered);
    const auto tellOthers = [this](const auto& objects, const auto& except, auto report) {
        for (const Ref<Object>& object : objects) {
            if (std::ranges::count(except, object.Get(), &Ref<Object>::Get) == 0) Send(object, report, m_Event);
        }
    };
    tellOthers(before, hovered, &HoverHandler::WhenPointerLeft);
    tellOthers(hovered, before, &HoverHandler::WhenPointerEntered);
}

bool Pointer::TryBeginDrag() {
    if (!m_Dragged) return false;
    const Vec2 travel = m_Event.position - m_PressPosition;
    // At 2 pixels a canvas unit the pointer must go 40 pixels, unless a handler drags at once.
    m_IsDragging = Length(travel) >= kTapSlack * Use<Screen>().PixelsPerCanvasUnit();
    ForEachEnabled<DragHandler>(*m_Dragged, [this](DragHandler& handler) { m_IsDragging |= handler.DragsAtOnce(); });
    if (!m_IsDragging) return false;

    // A list dragged by a button on it takes the press from the button, so no click follows; an
    // object that handles both keeps its press.
    if (m_Pressed != m_Dragged) EndPress();
    // The whole way since the press, so the slack is not lost to the first drag reports.
    m_Event.delta = travel;
    Send(m_Dragged, &DragHandler::WhenDragBegan, m_Event);
    return true;
}

// Cleared before it is sent, so a press ends once even if the handler leads back here.
void Pointer::EndPress() { Send(std::exchange(m_Pressed, nullptr), &PressHandler::WhenPointerUp, m_Event); }

void Pointer::EndDrag() {
    const Ref<Object> dragged = std::exchange(m_Dragged, nullptr);
    // An object that was told a drag is possible hears of an end only if one began.
    if (std::exchange(m_IsDragging, false)) Send(dragged, &DragHandler::WhenDragEnded, m_Event);
}

}  // namespace engine
