#include <random>

#include "core/GameManager.h"
#include "engine/base/Text.h"
#include "engine/render/Screen.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "match/flow/IngameManager.h"
#include "playtest/Commands.h"
#include "playtest/Finger.h"
#include "playtest/Nodes.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

using namespace engine;

constexpr double kMonkeyPause = 0.2;  ///< Seconds.
constexpr float kMonkeyReach = 600;   ///< Canvas units.
/// Hundreds of taps and dozens of back presses: a screen that none of them changes is a dead end.
constexpr double kDeadEndTime = 60;  ///< Seconds.
/// What one page of scrolling moves, as a share of the list's height: what was at its foot stays in sight.
constexpr float kPageShare = 0.8f;
constexpr int kSettleTicks = 180;
constexpr float kAtEnd = 0.001f;  ///< Of the list's normalised position.

bool IsWithinReach(Object& object) {
    const Vec2 position = PositionOf(object);
    const Ref<Object> hit = Pointer::HitAt(position);
    return Rect{{0, 0}, Use<Screen>().Size()}.Contains(position) && hit &&
           (hit->IsUnder(object) || object.IsUnder(*hit));
}

/// Of several nodes that go by the name, the first that a finger can reach.
Vec2 Aim(const std::string& node) {
    const auto found = FindNodes(node);
    if (found.empty()) throw Failure(fmt::format("{} is not shown", node));
    for (Object* object : found) {
        if (IsWithinReach(*object)) return PositionOf(*object);
    }
    const Vec2 position = PositionOf(*found.front());
    const Ref<Object> hit = Pointer::HitAt(position);
    Log::Warning("{} is out of reach; the finger lands on {}", node, hit ? hit->Path() : "nothing");
    return position;
}

/// Says why a line's finger will not be felt, which the script may well mean.
void WarnIfHeld(std::string_view what) {
    if (Use<Pointer>().IsHeld()) Log::Warning("the {} goes nowhere: a screen is fading, or the game is loading", what);
}

void TapLine(Playtest& test, const Line& line) {
    const Vec2 position = line.Count() > 0 ? Aim(line.Word(0)) : Use<Screen>().Size() / 2.0f;
    WarnIfHeld("tap");
    Tap(test, position);
}

void DragLine(Playtest& test, const Line& line) {
    const Vec2 position = Aim(line.Word(0));
    WarnIfHeld("drag");
    Drag(test, position, Vec2(line.Number(1), line.Number(2)));
}

/// The list at that node, or the first one inside it or around it.
ScrollView& ListAt(const std::string& node) {
    const auto found = FindNodes(node);
    if (found.empty()) throw Failure(fmt::format("{} is not shown", node));
    for (Object* object : found) {
        if (const auto list = object->GetComponentInChildren<ScrollView>()) return *list;
        if (const auto list = object->GetComponentInParent<ScrollView>()) return *list;
    }
    throw Failure("that is no list, and holds none");
}

void ScrollLine(Playtest& test, const Line& line) {
    ScrollView& list = ListAt(line.Word(0));
    if (!list.IsVertical()) throw Failure("that list does not scroll up and down");
    Use<Interface>().UpdateLayout();
    const float before = list.Content().AnchoredPosition().y;
    // A taller screen shows more of a list, which then reaches its end sooner.
    const bool mayBeAtEnd = line.Count() > 1 && line.Word(1) == "end";
    if (mayBeAtEnd && (list.VerticalPosition() <= kAtEnd || list.Content().Size().y <= list.GetRect().Size().y)) return;
    const Screen& screen = Use<Screen>();
    const float height = list.GetRect().WorldArea().Size().y * screen.CanvasSize().y / screen.CanvasArea().Size().y;
    Drag(test, PositionOf(list.GetObject()), Vec2(0, kPageShare * height), true);
    // Past an end it springs back, and only where it comes to rest tells whether it went anywhere.
    for (int tick = 0; tick < kSettleTicks; ++tick) {
        const float at = list.Content().AnchoredPosition().y;
        test.Tick();
        if (list.Content().AnchoredPosition().y == at) break;
    }
    if (std::abs(list.Content().AnchoredPosition().y - before) < 1) {
        throw Failure("the list did not move: it is at its end, or the finger does not reach it");
    }
}

void Stick(Playtest& test, const Line& line) {
    const Vec2 axes(line.Number(0), line.Number(1));
    if (!PushStick(axes) && axes != Vec2(0)) throw Failure("the joystick is hidden or covered");
    test.Tick();
}

void Type(Playtest& test, const Line& line) {
    Use<Input>().Post(input::TextTyped{line.Count() == 1 ? line.Word(0) : line.Rest(0)});
    test.Tick();
}

void KeyLine(Playtest& test, const Line& line) {
    for (const EnumEntry& key : EnumEntries<Key>()) {
        if (ToLower(key.name) == ToLower(line.Word(0))) return PressKey(test, static_cast<Key>(key.value));
    }
    throw Failure("there is no such key");
}

void Back(Playtest& test, const Line&) { PressKey(test, Key::Escape); }

struct Tappables {
    std::vector<Vec2> positions;
    std::string paths;  ///< What they are, which tells one screen from another.
};

Tappables FindTappables() {
    std::vector<Object*> objects;
    Use<Interface>().VisitScreen([&](Widget& widget, const Surroundings&) {
        if (dynamic_cast<PressHandler*>(&widget)) objects.push_back(&widget.GetObject());
    });
    Tappables found;
    for (Object* object : objects) {
        if (!IsWithinReach(*object)) continue;
        found.positions.push_back(PositionOf(*object));
        found.paths += object->Path() + '\n';
    }
    return found;
}

/// A loading scene and a fight move on by themselves, however long they keep the same buttons.
bool IsWaitingOnPlayer() {
    const auto game = game::GameManager::Instance();
    if (!game || game->IsChangingScene()) return false;
    const auto match = game::IngameManager::Instance();
    return !match || match->IsEndGame || match->IsPause;
}

void Monkey(Playtest& test, const Line& line) {
    // Its own generator: drawing from the game's would change the game.
    std::mt19937_64 dice(test.NextStart().seed + Time::Frame());
    const auto share = [&] { return static_cast<float>(dice() % 1000) / 1000; };
    const auto anywhere = [&] { return Vec2{share(), share()}; };
    std::string screen = FindTappables().paths;
    double screenSince = Time::UnscaledNow();
    for (const double end = Time::UnscaledNow() + line.Number(0); Time::UnscaledNow() < end; test.Wait(kMonkeyPause)) {
        if (std::string shown = FindTappables().paths; shown != screen || !IsWaitingOnPlayer()) {
            screen = std::move(shown);
            screenSince = Time::UnscaledNow();
        } else if (Time::UnscaledNow() - screenSince > kDeadEndTime) {
            throw Failure(fmt::format("a dead end: for {} s nothing led on from the screen whose buttons are\n{}",
                                      kDeadEndTime, screen));
        }
        const float choice = share();
        const Vec2 position = anywhere() * Use<Screen>().Size();
        if (choice < 0.08f) {
            PressKey(test, Key::Escape);
        } else if (choice < 0.25f) {
            Drag(test, position, (anywhere() * 2.0f - 1.0f) * kMonkeyReach);
        } else {
            const auto targets = FindTappables().positions;
            Tap(test, targets.empty() ? position : targets[dice() % targets.size()]);
        }
    }
}

}  // namespace

Commands InputCommands() {
    return {
        {"tap [NODE]", "taps the middle of that node, or of the screen; what covers it gets the tap", TapLine},
        {"drag NODE DX DY", "swipes from that node, by canvas units to the right and up", DragLine},
        {"scroll NODE [end]",
         "pages the list at that node down, and fails if it does not move; with end, a list that is at its end passes",
         ScrollLine},
        {"stick X Y", "holds the joystick there; 0 0 lets it go", Stick},
        {"type TEXT", "types into the text field that was tapped", Type},
        {"key NAME", "presses a key, such as V, Return or PageUp", KeyLine},
        {"back", "presses the back key", Back},
        {"monkey SECONDS", "taps, drags and presses back at random", Monkey},
    };
}

}  // namespace playtest
