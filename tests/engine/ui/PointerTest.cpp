/*
 * Plays finger, wheel and key input against interfaces built from JSON and checks which object
 * reacts, and how. Press, Move and Release make up a gesture step by step; Tap and Drag bundle
 * them, and Drag leaves the finger down until Release. Move takes a place on the canvas, whereas
 * Drag takes a start and the distance to travel from it. Results are read from a click counter,
 * from a component that logs its events, or from the state of the control itself. Time passes only
 * through Tick and RunFor, so a rest before Release decides whether a drag ends as a flick.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PageList.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Slider.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Writes every pointer event it receives into one string, so that a test can compare the whole
// order at once. Each word ends in a space, as the expected strings do; tests empty the string
// with std::exchange between gestures.
class Recorder : public Component, public PressHandler, public HoverHandler, public DragHandler {
public:
    std::string heard;

private:
    void WhenPointerEntered(const PointerEvent&) override { heard += "enter "; }
    void WhenPointerLeft(const PointerEvent&) override { heard += "leave "; }
    void WhenPointerDown(const PointerEvent&) override { heard += "down "; }
    void WhenPointerUp(const PointerEvent&) override { heard += "up "; }
    void WhenClicked(const PointerEvent& event) override { heard += fmt::format("click{} ", event.clickCount); }
    void WhenDragBegan(const PointerEvent&) override { heard += "begin "; }
    void WhenDragEnded(const PointerEvent&) override { heard += "end "; }
};

class PointerTest : public InterfaceTest {
protected:
    void CountClicks(std::string_view name) {
        Get<Button>(name)->onClick.Add(m_Canvas, [this] { ++m_Clicks; });
    }

    /// A vertical list with a button, on the first page of a horizontal strip.
    void ShowListInStrip() {
        // The pages are three screens wide, and the button fills the list's 5000 units of content,
        // so a gesture at the centre meets the button, the list and the strip at once. The list
        // keeps its inertia; the strip has none and stops where it is released.
        Show(R"({"children": {"Strip": {"scroll": {"horizontal": true, "inertia": false}, "children": {
            "Pages": {"rect": {"anchor": "left-edge", "size": [3240, 0]}, "children": {
                "List": {"rect": {"anchor": "left-edge", "size": [1080, 0]}, "scroll": {}, "children": {
                    "Items": {"rect": {"anchor": "top-edge", "size": [0, 5000]}, "button": {}}}}}}}}}})");
        CountClicks("Items");
    }
    // Returns the strip's offset as x and the list's as y, rounded so that tests can compare them
    // exactly.
    Vec2 Scrolled() {
        return glm::round(
            Vec2(Get<RectTransform>("Pages")->AnchoredPosition().x, Get<RectTransform>("Items")->AnchoredPosition().y));
    }

    // Adds up over all buttons passed to CountClicks; a test that runs several cases has to reset
    // it itself.
    int m_Clicks = 0;
};

TEST_F(PointerTest, OnlyAButtonThatTheFingerReachesIsPressed) {
    // The cover comes after the button and fills the screen, so it is met first unless it lets the
    // finger through. A disabled button still blocks, a group can switch blocking off for its
    // object, and a canvas of higher order lifts the button above the cover. In the last case the
    // holder clips to x from 50 to 150, so a tap at 0 misses although the button itself reaches
    // from -100 to 300.
    const struct {
        const char *holder, *button, *cover;
        int clicks;
    } cases[] = {
        {"", "", "", 1},
        {"", "", R"("image": {}, "text": {"text": "Decoration"})", 1},
        {"", "", R"("image": {"blocks": true})", 0},
        {"", "", R"("button": {"interactable": false})", 0},
        {"", "", R"("image": {"blocks": true}, "group": {"blocks": false})", 1},
        {"", R"(, "canvas": {"order": 21})", R"("image": {"blocks": true})", 1},
        {"", R"(, "active": false)", "", 0},
        {"", R"(, "scale": 0)", "", 0},
        {"", R"(, "components": {"Button": {"interactable": false}})", "", 0},
        {R"("clip": {}, "rect": {"size": 100, "at": [100, 0]},)", "", "", 0},
    };
    for (const auto& [holder, button, cover, clicks] : cases) {
        // The pieces are pasted into the JSON as they are, which is why the holder's text ends in
        // a comma and the button's begins with one.
        const std::string json = fmt::format(
            R"({{{} "children": {{"Btn": {{"rect": {{"size": 400}}, "button": {{}} {}}}, "Cover": {{{}}}}}}})", holder,
            button, cover);
        const Ref<Object> screen = Show(json);
        m_Clicks = 0;
        CountClicks("Btn");
        Tap();
        EXPECT_EQ(m_Clicks, clicks) << json;
        screen->DestroyNow();
    }
}

TEST_F(PointerTest, ReportsPressesInOrderAndEndsACancelledDrag) {
    const auto recorder = Show(R"({"rect": {"size": 400}, "image": {"blocks": true}})")->AddComponent<Recorder>();
    Tap();
    Tap();
    RunFor(1);
    Tap();
    // Two quick taps count up to click2; after a second's pause the count starts again at 1.
    EXPECT_EQ(std::exchange(recorder->heard, ""), "enter down up click1 down up click2 down up click1 ");

    Drag({0, 0}, {400, 0});
    Release();
    // The object ends at x = 200, so a drag to 400 leaves it and is released outside, which gives
    // no click.
    EXPECT_EQ(std::exchange(recorder->heard, ""), "down begin leave up end ");

    Drag({0, 0}, {100, 0});
    Send(input::Cancelled{});
    Release();
    // Cancelling ends both the press and the drag at once; the later Release adds no second "up"
    // and no click.
    EXPECT_EQ(recorder->heard, "enter down begin up end leave enter ");
}

TEST_F(PointerTest, AHoldLetsGoOfWhatIsUnderWayAndLetsNothingThroughUntilItEnds) {
    ShowListInStrip();
    const auto recorder = Get<RectTransform>("Items")->GetObject().AddComponent<Recorder>();
    bool isHeld = false;
    Use<Pointer>().HoldWhile([&] { return isHeld; });

    // The finger rests on the list as the hold begins, and moves on after it.
    Drag({0, 0}, {0, 200});
    isHeld = true;
    // The hold has to be seen by a Tick while it is true; that is what ends the drag. The rest of
    // the same gesture then moves nothing, even though the hold is over.
    Tick();
    isHeld = false;
    const Vec2 scrolled = Scrolled();
    Move({0, 600});
    Release();
    EXPECT_EQ(Scrolled(), scrolled);
    EXPECT_EQ(std::exchange(recorder->heard, ""), "enter down begin up end leave enter ");

    isHeld = true;
    Drag({0, 0}, {0, 200});
    Release();
    Tap();
    Send(input::WheelTurned{{0, -100}});
    EXPECT_EQ(Scrolled(), scrolled);
    EXPECT_EQ(std::exchange(recorder->heard, ""), "leave ");

    isHeld = false;
    Tap();
    // The tap made during the hold does not count towards this one, so it is click1 and not
    // click2.
    EXPECT_EQ(recorder->heard, "enter down up click1 ");
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(PointerTest, AFingerThatCameDownDuringAHoldTakesUpAStickAsItEndsButPressesNoButton) {
    ShowListInStrip();
    bool isHeld = true;
    Use<Pointer>().HoldWhile([&] { return isHeld; });
    Press({0, 0});
    isHeld = false;
    Tick();
    Release();
    EXPECT_EQ(m_Clicks, 0) << "the button was pressed before the player could see it";

    Show(R"({"base": "UI/Kit/Joystick"})");
    isHeld = true;
    Drag({200, 0}, {0, 60});
    EXPECT_EQ(Joystick::Axes("Movement"), Vec2(0));
    isHeld = false;
    Tick();
    // The stick starts from where the finger is when the hold ends, (200, 60), so 60 more units
    // give half of the full 120. Measured from the first touch it would have been a full push.
    Move({200, 120});
    EXPECT_NEAR(Distance(Joystick::Axes("Movement"), {0, 0.5f}), 0, 1e-3) << "the thumb had to lift first";
    Release();
    EXPECT_EQ(Joystick::Axes("Movement"), Vec2(0));
}

TEST_F(PointerTest, AListInAStripTakesVerticalDragsAndPassesOnTheOthers) {
    ShowListInStrip();
    Drag({0, 0}, {-60, 500});
    // Resting before the release takes the speed out of the list, which would otherwise glide on
    // past 450.
    RunFor(0.5f);
    Release();
    // A tenth of the travel goes by before the content follows: 500 scrolls 450 here, and 300
    // scrolls 270 below.
    EXPECT_EQ(Scrolled(), Vec2(0, 450));

    Drag({0, 0}, {-300, 40});
    Release();
    RunFor(0.5f);
    EXPECT_EQ(Scrolled(), Vec2(-270, 450));
    EXPECT_EQ(m_Clicks, 0);

    Drag({0, 0}, {5, 5});
    Release();
    EXPECT_EQ(m_Clicks, 1) << "a shaky tap is still a tap";
}

TEST_F(PointerTest, AStripTakesADragAsSteepAsItIsWide) {
    Show(R"({"children": {"Strip": {"scroll": {"horizontal": true, "inertia": false}, "children": {
        "Pages": {"rect": {"anchor": "left-edge", "size": [3240, 0]}}}}}})");
    // With no list to claim the vertical part, an exact diagonal counts as horizontal.
    Drag({0, 0}, {-300, 300});
    Release();
    EXPECT_EQ(std::round(Get<RectTransform>("Pages")->AnchoredPosition().x), -270);
}

TEST_F(PointerTest, AListGlidesSpringsBackAndFollowsTheWheelWhilePaused) {
    ShowListInStrip();
    // Gliding and springing back have to run on unscaled time, or the ticks below would move
    // nothing.
    Time::SetScale(0);
    const auto list = Get<ScrollView>("List");
    Drag({0, 0}, {0, 300});
    Release();
    Tick(180);
    EXPECT_GT(Scrolled().y, 600);

    list->SetVerticalPosition(0);
    // Position 0 is the bottom and 1 the top; the furthest offset is the content's height less the
    // screen's 1920, which is 3080.
    EXPECT_EQ(Scrolled().y, 5000 - 1920);
    list->SetVerticalPosition(1);
    Drag({0, 0}, {0, -400});
    EXPECT_LT(Scrolled().y, -50);
    Release();
    Tick(60);
    EXPECT_EQ(Scrolled().y, 0);

    Send(input::WheelTurned{{0, -100}});
    // The wheel carries the list from the top to its end and stops there without overshooting.
    EXPECT_EQ(list->VerticalPosition(), 0);
}

TEST_F(PointerTest, PagesSettleFromTheStartingPageOn) {
    // The holder starts inactive so that the listener is in place before the starting page
    // settles; otherwise the first 1 would be missed.
    const Ref<Object> holder = Show(R"({"rect": {"size": 600}, "active": false, "pages": {"startingPage": 1},
        "children": {"Content": {"children": {"A": {}, "B": {}, "C": {}}}}})");
    std::vector<int> settled;
    holder->GetComponent<PageList>()->onSettled.Add(holder, [&](int page) { settled.push_back(page); });
    holder->SetActive(true);
    Tick();
    EXPECT_EQ(Edges("B"), Vec4(-300, -300, 300, 300));

    const auto swipe = [&](float travel, float rest) {
        Drag({0, 0}, {travel, 0});
        RunFor(rest);
        Release();
        RunFor(1);
    };
    // A third of a page with a rest falls back to page 1. The same distance as a flick turns to
    // page 2, and a further flick on the last page settles there again.
    swipe(-200, 0.5f);
    swipe(-200, 0);
    swipe(-200, 0);
    EXPECT_THAT(settled, ElementsAre(1, 1, 2, 2));
    EXPECT_EQ(Edges("C"), Vec4(-300, -300, 300, 300));
}

TEST_F(PointerTest, TheJoystickFollowsFingerAndKeysAndLetsGoWhenHidden) {
    const Ref<Object> stick = Show(R"({"base": "UI/Kit/Joystick"})");
    Drag({200, 0}, {0, 60});
    EXPECT_NEAR(Distance(Joystick::Axes("Movement"), {0, 0.5f}), 0, 1e-3);
    Move({-400, 0});
    // The finger is 600 units from where it came down, yet the axis stops at length 1.
    EXPECT_NEAR(Distance(Joystick::Axes("Movement"), {-1, 0}), 0, 1e-3);

    // Hiding the stick drops the finger for good: it is still down when the stick returns, but
    // only a new touch would take hold.
    stick->SetActive(false);
    stick->SetActive(true);
    Move({-300, 0});
    EXPECT_EQ(Joystick::Axes("Movement"), Vec2(0));
    Send(input::KeyChanged{Key::S, true});
    EXPECT_EQ(Joystick::Axes("Movement"), Vec2(0, -1));
}

TEST_F(PointerTest, ASliderFollowsTheFingerWithinItsBounds) {
    const auto slider = Show(R"({"base": "UI/Kit/Slider", "slider": {"min": 1, "max": 5}})")->GetComponent<Slider>();
    Press({140, 0});
    // The handle centres on the finger at 140, three quarters along the track, and 1 + 0.75 * (5 -
    // 1) = 4.
    EXPECT_NEAR(slider->Value(), 4, 1e-3);
    EXPECT_EQ(Edges("Handle"), Vec4(100, -40, 180, 40));
    // The finger is now far above the slider and past its left end; the slider still follows it
    // and stops at the minimum.
    Move({-500, 300});
    EXPECT_EQ(slider->Value(), 1);
}

TEST_F(PointerTest, ADropdownsListStaysOnScreenAndClosesOnATapOutside) {
    const auto dropdown = Show(R"({"base": "UI/Kit/Dropdown", "rect": {"at": [0, -800]},
        "dropdown": {"options": ["A", "B", "C"]}})")
                              ->GetComponent<Dropdown>();
    Tap({0, -800});
    // Below the dropdown there are at most 160 units left, so the list is moved up until its lower
    // edge meets the screen's.
    EXPECT_EQ(Edges("Rows").y, -960);
    Tap({0, -900});
    EXPECT_EQ(dropdown->Value(), 2);

    Tap({0, -800});
    Tap({0, 500});
    EXPECT_FALSE(m_Canvas->Descendant("List")->IsActive());
    EXPECT_EQ(dropdown->Value(), 2);
}

TEST_F(PointerTest, ATextFieldKeepsItsKeysFromTheGame) {
    const auto field = Show(R"({"base": "UI/Kit/TextField", "input": {"maxLength": 3}})")->GetComponent<InputField>();
    Tap();
    Send(input::TextTyped{"Việt"});
    Send(input::KeyChanged{Key::W, true});
    // The limit counts letters and not bytes: three are kept although they take more than three
    // bytes in UTF-8.
    EXPECT_EQ(field->GetText(), "Việ");
    EXPECT_EQ(Use<Input>().Steering(), Vec2(0));
    Send(input::KeyChanged{Key::Escape, true});
    EXPECT_FALSE(Use<Input>().WasPressed(Key::Escape));
    // Escape goes to the field, which gives up the keyboard without the game seeing the press. W
    // was never released, so it steers from then on.
    EXPECT_EQ(Use<Input>().Steering(), Vec2(0, 1));
}

}  // namespace
}  // namespace engine
