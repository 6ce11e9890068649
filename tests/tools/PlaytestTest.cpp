/*
 * Plays short scripts against two tiny scenes and checks what the script player answers, how it
 * fails and what it keeps. Yard holds a Wanderer, whose random walk feeds the hashes and whose
 * timed door and error give the waiting lines something to meet; Shelf holds one long list to
 * scroll. Play runs a whole script in a game of its own, while tests that look at the game between
 * lines hold a Playtest themselves.
 */
#include "playtest/Playtest.h"

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"

namespace playtest {
namespace {

using namespace engine;

/// Walks at random, opens its door after a second, and trips after five.
class Wanderer : public Component {
    void WhenCreated() override { Prefs::SetInt("starts", Prefs::GetInt("starts") + 1); }
    void EachFrame() override {
        SetPosition(Position() + Random::InsideUnitSphere());
        // At sixty frames a second, the door is still shut when an "until" gives up after 0.5 and
        // open for one that allows 1. The error at frame 300 falls within "wait 6", but only
        // within the second round of a repeated "wait 3".
        if (Time::Frame() == 60) GetObject().Child("Big Door")->SetActive(true);
        if (Time::Frame() == 300) throw std::runtime_error("tripped over");
    }
};

class PlaytestTest : public testing::Test {
protected:
    PlaytestTest() {
        Log::SetPrintLevel(LogLevel::Off);
        Register<Wanderer>();
        Content::Put(
            "scenes/Yard.json",
            R"({"children": {"Hall": {"components": {"Wanderer": {}}, "children": {"Big Door": {"active": false}}}}})");
        // A list of two and a half screenfuls, with buttons that may catch the finger.
        Content::Put("scenes/Shelf.json", R"({"children": {"Canvas": {"canvas": {}, "children": {
            "List": {"scroll": {}, "children": {
                "Items": {"rect": {"anchor": "top-edge", "size": [0, 4800]}, "button": {}}}}}}}})");
    }
    // The scenes are laid over shared content and would otherwise stay for the tests that follow.
    ~PlaytestTest() override { Content::DropOverlays(); }

    /// The script's answers, and then its failure if it has one.
    static std::vector<std::string> Play(std::string_view script, const char* scene = "Yard") {
        std::vector<std::string> answers;
        Playtest test({.app = {.firstScene = scene}});
        test.CaptureAnswers(answers);
        try {
            test.Run(script);
        } catch (const Failure& failure) {
            answers.push_back(failure.what());
        }
        return answers;
    }
};

TEST_F(PlaytestTest, AFailureNamesItsLineAndItsReason) {
    // Each script yields exactly one entry, its failure. "until Door 2" fails although Big Door
    // opens in that time, as part of a name is not enough; and allowing "fell over" does not cover
    // an error that says "tripped over".
    const std::pair<const char*, const char*> cases[] = {
        {"# A comment\n\ndance", "line 3: dance: there is no line"},
        {"wait", "the form is: wait SECONDS"},
        {"wait 1 2", "the form is"},
        {"wait soon", "not a number"},
        {"until \"Big Door\" 0.5", "did not appear"},
        {"until Door 2", "did not appear"},
        {"repeat 2\nwait 3\nend", "line 2: wait 3: the game logged an error: Wanderer on Hall"},
        {"allow fell over\nwait 6", "tripped over"},
        {"repeat 2\nwait 1", "line 1: repeat 2: it has no \"end\""},
        {"end", "no \"repeat\""},
    };
    for (const auto& [script, failure] : cases)
        EXPECT_THAT(Play(script), testing::ElementsAre(testing::HasSubstr(failure)));
    EXPECT_THAT(Play("allow tripped over\nuntil Yard 0\nuntil \"Hall/Big Door\" 1\nwait 6"), testing::IsEmpty());
}

TEST_F(PlaytestTest, AListIsScrolledAPageAtATimeToItsEndWithNothingSkipped) {
    EXPECT_THAT(Play("scroll Nowhere"), testing::ElementsAre(testing::HasSubstr("not shown")));
    EXPECT_THAT(Play("scroll Hall"), testing::ElementsAre(testing::HasSubstr("no list")));

    Playtest test({.app = {.firstScene = "Shelf"}});
    test.Run("wait 0.1");
    const auto scrolled = [] { return Object::Find("Items")->GetComponent<RectTransform>()->AnchoredPosition().y; };
    // A swipe would fling the list on to its end; a page stops where the finger rests, and what was at the foot of
    // the view stays in sight.
    std::vector<float> pages;
    // A scroll at the end of the list fails, and that ends the loop; the limit of 5 is for a list
    // that never gets there.
    for (float before = scrolled(); pages.size() < 5; before = scrolled()) {
        try {
            test.Run("scroll List");
        } catch (const Failure& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr("did not move"));
            break;
        }
        pages.push_back(scrolled() - before);
    }
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NEAR(scrolled(), 4800 - 1920, 1);
    // The list can travel 4800 - 1920 = 2880. Two pages of more than 960 each leave less than 960
    // for the third, so that one is not held to these bounds.
    for (const float page : {pages[0], pages[1]}) {
        EXPECT_GT(page, 1920 / 2);
        EXPECT_LE(page, 0.8f * 1920);
    }
}

TEST_F(PlaytestTest, TheSameSeedGivesTheSameHashes) {
    const std::string script = "repeat 2\nrepeat 3\nwait 0.1\nhash\nend\nend";
    const auto hashes = Play(script);
    // Two rounds of three. The walk moves Hall on every frame, so the first two hashes differ, yet
    // a new game on the same seed repeats all six.
    ASSERT_EQ(hashes.size(), 6u);
    EXPECT_NE(hashes[0], hashes[1]);
    EXPECT_EQ(Play(script), hashes);
    EXPECT_NE(Play("set seed 2\n" + script), hashes);
}

TEST_F(PlaytestTest, ARestartKeepsTheDataAndTheClock) {
    Playtest test({.app = {.firstScene = "Yard"}});
    const DateTime start = Clock::Now();
    test.Run("wait 2\nclock 1\nrestart");
    // The Wanderer is created once per start, so a count of 2 means that the first start's entry
    // outlived the restart.
    EXPECT_EQ(Prefs::GetInt("starts"), 2);
    // Two seconds of waiting and the hour from "clock 1" make 3602; the restart itself adds
    // nothing.
    EXPECT_NEAR((Clock::Now() - start).TotalSeconds(), 3602, 0.001);
}

}  // namespace
}  // namespace playtest
