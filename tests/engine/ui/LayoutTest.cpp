/*
 * Builds small interfaces from JSON and compares the rectangles, text sizes and vertices that come
 * out of them with figures worked out by hand. Show puts an object tree on the canvas, and Edges
 * reads a named object's left, bottom, right and top; Tick or RunFor goes in between where a
 * tween, a clip or a changed tree has to take effect first. The canvas starts 1080 by 1920 units
 * with its origin in the centre, so a rectangle that fills it reads -540, -960, 540, 960.
 */
#include "engine/scene/Tween.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, RectanglesStandWhereContentSays) {
    // An inset of four runs left, top, right, bottom: [10, 20, 30, 40] puts the top at 960 - 20 =
    // 940 and the bottom at -960 + 40 = -920. A named corner sets the pivot too, so "top-right" at
    // [-10, -10] places the box's own top right corner at 530, 950. Along an edge the size on the
    // stretched axis is ignored: the sides stand at 540 - 40 = 500 despite the 999.
    const std::pair<const char*, Vec4> cases[] = {
        {R"({})", {-540, -960, 540, 960}},
        {R"({"size": [200, 100], "at": [10, 20]})", {-90, -30, 110, 70}},
        {R"({"inset": [10, 20, 30, 40]})", {-530, -920, 510, 940}},
        {R"({"anchor": "top-right", "at": [-10, -10], "size": 100})", {430, 850, 530, 950}},
        {R"({"anchor": "bottom-edge", "size": [999, 100], "inset": [40, 0]})", {-500, -960, 500, -860}},
        {R"({"anchor": [0.5, 0, 1, 0.5]})", {0, -960, 540, 0}},
        {R"({"anchor": "left", "pivot": "center", "size": 100})", {-590, -50, -490, 50}},
    };
    for (const auto& [rect, edges] : cases) {
        const Ref<Object> holder = Show(fmt::format(R"({{"children": {{"Box": {{"rect": {}}}}}}})", rect));
        EXPECT_EQ(Edges("Box"), edges) << rect;
        // Each case names its object "Box", so the old tree has to go before the next lookup.
        holder->DestroyNow();
    }
}

TEST_F(LayoutTest, OffsetsMovesAndATallerScreenAllCarryThrough) {
    Show(R"({"children": {"Panel": {"rect": {}, "children": {"Box": {"rect": {"anchor": "top", "size": 100}}}}}})");
    const auto panel = Get<RectTransform>("Panel");
    // Equal x offsets on both corners move the panel by 200 without resizing it, while the -100 on
    // the upper corner lowers its top from 960 to 860.
    panel->SetOffsetMin({200, 0});
    panel->SetOffsetMax({200, -100});
    EXPECT_EQ(Edges("Panel"), Vec4(-340, -960, 740, 860));

    Tween::LocalMoveX(m_Canvas->Descendant("Box"), -200, 0.1f);
    RunFor(0.2f);
    // The canvas stays 1080 wide and grows to 2340 high, so its top is at 1170 and the panel's at
    // 1070, where the box hangs. The panel's centre is at x = 200, so the tween's -200 brings the
    // box to 0.
    Use<Screen>().SetDisplay({540, 1170});
    Tick();
    EXPECT_EQ(Edges("Box"), Vec4(-50, 970, 50, 1070));
    EXPECT_EQ(Get<RectTransform>("Box")->AnchoredPosition(), Vec2(-200, 0));
}

TEST_F(LayoutTest, ClipsMoveAnObjectFromWhereItIsLaidOut) {
    Show(R"({"animator": {"states": {"lift": {"length": 0.1, "keys": {"Box.y": [0, 30]}}}}, "row": {"align": "left"},
        "children": {"Box": {"rect": {"size": 100}}}})");
    RunFor(0.5f);
    // The row alone would put the box at -540, -50, -440, 50; the clip's last key is added to that
    // as an offset of 30 rather than replacing it.
    EXPECT_EQ(Edges("Box"), Vec4(-540, -20, -440, 80));
}

TEST_F(LayoutTest, NestedGroupsFollowTheirChildrenInTheSameTickAndThenRest) {
    Show(R"({"children": {"Column": {"rect": {"anchor": "top", "size": [400, 0]},
        "column": {"fit": true, "stretch": true, "spacing": 10, "padding": 20}, "children": {
            "Grid": {"grid": {"fit": true, "cell": 100, "spacing": 30}, "children": {
                "A": {"rect": {}}, "B": {"rect": {}}, "C": {"rect": {}}, "D": {"rect": {}, "active": false}}},
            "Row": {"rect": {"size": [0, 50]}, "row": {"share": true, "stretch": true, "spacing": 20}, "children": {
                "Left": {"rect": {}}, "Right": {"rect": {}}}}}}}})");
    // Three cells and two gaps fill the inner width exactly, 3 * 100 + 2 * 30 = 400 - 2 * 20, so
    // the grid is one row high. The column is then 20 + 100 + 10 + 50 + 20 = 200 high.
    EXPECT_EQ(Edges("Column"), Vec4(-200, 760, 200, 960));

    m_Canvas->Descendant("D")->SetActive(true);
    Tick();
    // The fourth cell opens a second row, which makes the grid 230 and the column 330 high. One
    // Tick has to carry that from the grid up to the column and back down to the row below.
    EXPECT_EQ(Edges("D"), Vec4(-180, 710, -80, 810));
    EXPECT_EQ(Edges("Right"), Vec4(10, 650, 180, 700));
    EXPECT_EQ(Edges("Column").y, 630);

    // Groups that fit their children could keep triggering each other, so ten idle ticks must not
    // add a single layout.
    const auto layouts = Use<Interface>().LayoutCount();
    Tick(10);
    EXPECT_EQ(Use<Interface>().LayoutCount(), layouts);
}

TEST_F(LayoutTest, AnyTextStaysInsideItsRectangle) {
    const auto text = Show(R"({"rect": {"size": [300, 120]}, "text": {"size": 50}})")->GetComponent<Text>();
    for (const std::string& words :
         {std::string(), std::string("Выстрелы пробивают первого врага на своём пути"), std::string("a\n\nb\nc\n"),
          std::string("Đạn xuyên qua kẻ địch"), std::string(300, 'W'), std::string("bad \xff\xc3")}) {
        text->SetText(words);
        const Vec2 size = text->ShownArea().Size();
        // The lower bound holds for the empty string as well: it still covers at least the font
        // size in height. The extra 0.1 allows for rounding.
        EXPECT_TRUE(size.x <= 300.1f && size.y <= 120.1f && size.y >= 50) << words;
    }
    text->SetText("Short");
    EXPECT_FLOAT_EQ(text->ShownArea().Size().x, text->PreferredWidth());
}

TEST_F(LayoutTest, ATextTellsHowFarItShrankAndWhetherItBrokeAWord) {
    const auto text = Show(R"({"rect": {"size": [300, 120]}, "text": {"size": 50}})")->GetComponent<Text>();
    struct Case {
        std::string words;
        bool shrinks, breaksAWord;
    };
    // Shrinking is tried before a word is cut: only a run too long for the rectangle even when
    // shrunk, such as forty W, sets both flags.
    const Case cases[] = {
        {"Short", false, false},
        {"Two lines\nof words", false, false},
        {"Shots pierce enemies and keep most of their damage", true, false},
        {std::string(40, 'W'), true, true},
        {"A " + std::string(40, 'W'), true, true},
        // A path breaks where it is allowed to, and nowhere else.
        {"/WWWW/\u200BWWWW/\u200BWWWW/\u200BWWWW", true, false},
    };
    for (const Case& c : cases) {
        text->SetText(c.words);
        EXPECT_EQ(text->ShownSize() < text->FontSize(), c.shrinks) << c.words;
        EXPECT_EQ(text->CutsWords(), c.breaksAWord) << c.words;
    }
    // What it covers is whole lines at the size that it reports.
    text->SetText("Shots pierce enemies and keep most of their damage");
    // The first line takes one font size of height and each further one kLineHeight times that, so
    // this solves for the number of lines after the first, which has to come out whole.
    const float lines = (text->ShownArea().Size().y / text->ShownSize() - 1) / TextLayout::kLineHeight;
    EXPECT_GE(lines, 1);
    EXPECT_NEAR(lines, std::round(lines), 1e-3f);
}

TEST_F(LayoutTest, APathBreaksAfterItsFoldersButNotAfterTheRoot) {
    TextLayout layout;
    // As wide as the words and the root, so that the line may end after the root or before it.
    layout.SetText("kept as /h", Use<Font>());
    const float width = layout.Width();
    layout.SetText("kept as " + TextLayout::BreakablePath("/home/alexandrina/.local/share/prefs.db"), Use<Font>());
    layout.Wrap(width);
    // With fewer lines the path would hardly have wrapped, and the checks in the loop would prove
    // little.
    ASSERT_GT(layout.Lines().size(), 2u);
    for (const TextLayout::Line& line : layout.Lines()) {
        std::u32string shown;
        for (size_t at = line.begin; at < line.end; ++at) {
            // Break marks are kept among the letters, so they are left out to compare just what
            // can be seen.
            if (layout.Letters()[at].code != TextLayout::kBreakHere) shown += layout.Letters()[at].code;
        }
        while (!shown.empty() && shown.back() == U' ') shown.pop_back();
        EXPECT_FALSE(shown.ends_with(U" /")) << "a line ends in the root alone";
        EXPECT_NE(shown, U"/");
    }
}

TEST_F(LayoutTest, KnownDigitsAndAGrowingLabelRasteriseNothing) {
    const auto text = Show(R"({"text": {"text": "0123456789"}})")->GetComponent<Text>();
    // Laying out the text needs no glyph images; the ten digits are rasterised by the first Draw
    // below.
    EXPECT_EQ(Use<Font>().RasterisedCount(), 0u);
    EXPECT_EQ(Draw().screen.Entries().size(), 1u);
    text->SetText("90210");
    text->GetObject().SetLocalScale(3);
    // Each of the five letters takes twelve vertices. The count afterwards is still ten, so
    // neither the new text nor the threefold scale made a new glyph.
    EXPECT_EQ(Draw().screen.Vertices().size(), 5u * 2 * 6);
    EXPECT_EQ(Use<Font>().RasterisedCount(), 10u);
}

TEST_F(LayoutTest, ABarInTheWorldFacesTheCameraAndShowsItsFill) {
    const Ref<Object> enemy = Make(R"({"rotation": [0, 70, 0], "children": {"Bar": {"position": [0, 2, 0],
        "scale": 0.01, "canvas": {"world": true}, "rect": {"size": [200, 20]}, "image": {"fill": 0.25}}}})");
    enemy->SetPosition({5, 0, 3});
    Tick();
    const InterfaceFrame frame = Draw(Euler(90, 0, 0));
    ASSERT_EQ(frame.world.Vertices().size(), 6u);
    // The bar is 200 * 0.01 = 2 wide and 0.2 high around (5, 2, 3). Seen from straight above, its
    // height runs along z, and a quarter fill covers x from 4 to 4.5. The enemy's turn of 70
    // degrees must leave no trace in these corners.
    EXPECT_NEAR(Distance(frame.world.Vertices()[0].position, {4, 2, 2.9f}), 0, 1e-4);
    EXPECT_NEAR(Distance(frame.world.Vertices()[2].position, {4.5f, 2, 3.1f}), 0, 1e-4);
}

}  // namespace
}  // namespace engine
