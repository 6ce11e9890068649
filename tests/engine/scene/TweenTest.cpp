/*
 * Checks the easing curves and how tweens behave over time: delays, competing tweens, repetition,
 * pauses and callbacks that disturb their own tween. The tests advance the world with RunFor,
 * which counts unscaled seconds, and compare the object with values worked out from the curve.
 */
#include "engine/scene/Tween.h"

#include "support/WorldTest.h"

namespace engine {
namespace {

using TweenTest = WorldTest;

TEST(Ease, MatchesTheUsualCurves) {
    // For example, InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and InExpo at 0.9 is 2^(9 - 10) =
    // 0.5.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutSine, 0.25f, 0.1464f}, {Ease::InBack, 0.5f, -0.0877f}, {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InCirc, 0.6f, 0.2f},        {Ease::InExpo, 0.9f, 0.5f},     {Ease::InOutExpo, 1, 1}};
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-4) << EnumName(ease);
}

TEST_F(TweenTest, ADelayedJumpStartsWhereItsTargetThenIsAndLandsExactly) {
    const Ref<Object> jumper = Object::Create("Jumper");
    int landings = 0;
    Tween::Jump(jumper, {4.1f, 0, 0}, 3, 1).Eased(Ease::Linear).Delayed(0.5f).OnComplete([&] { ++landings; });
    RunFor(0.25f);
    // This falls within the delay, so the jump starts from 2.1. One second in it is halfway, at x
    // = (2.1 + 4.1) / 2 = 3.1 and the full height of 3, although the object is inactive.
    jumper->SetPosition({2.1f, 0, 0});
    jumper->SetActive(false);
    RunFor(0.75f);
    EXPECT_LT(Distance(jumper->Position(), {3.1f, 3, 0}), 1e-3);
    RunFor(0.5f);
    EXPECT_EQ(jumper->Position(), Vec3(4.1f, 0, 0));
    EXPECT_EQ(landings, 1);
}

TEST_F(TweenTest, TheLaterOfTwoWinsEvenWhenItIsShorter) {
    const Ref<Object> object = Object::Create("Object");
    bool earlierCompleted = false;
    Tween::Scale(object, 5, 2).OnComplete([&] { earlierCompleted = true; });
    Tween::LocalMoveY(object, 7, 2);
    RunFor(0.5f);
    // Runs from 0.5 s to 0.75 s and takes the scale over for good. The earlier tween still
    // completes at 2 s, but without writing its 5.
    Tween::Scale(object, 0.5f, 0.25f);
    RunFor(2);
    EXPECT_EQ(object->LocalScale(), Vec3(0.5f));
    EXPECT_EQ(object->LocalPosition().y, 7);
    EXPECT_TRUE(earlierCompleted);
}

TEST_F(TweenTest, YoYoEndsAtItsStartAndOnlyUnscaledTweensRunInAPause) {
    const Ref<Object> object = Object::Create("Object");
    // Ten legs of 0.25 s: after 0.75 s three are done and x is 1; after 2.5 s all ten are, and x
    // is back at 0.
    const Tween blink = Tween::LocalMoveX(object, 1, 0.25f).YoYo(10).Unscaled().Late();
    const Tween scaled = Tween::Scale(object, 2, 0.1f);
    Time::SetScale(0);
    RunFor(0.75f);
    EXPECT_NEAR(object->LocalPosition().x, 1, 1e-4);
    RunFor(1.75f);
    EXPECT_FALSE(blink.IsPlaying());
    EXPECT_EQ(object->LocalPosition().x, 0);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_EQ(object->LocalScale(), kOne);
}

TEST_F(TweenTest, ACallbackMayKillDestroyOrThrow) {
    const std::function<void(Ref<Object>)> mishaps[] = {[](Ref<Object> object) { Tween::KillAll(object); },
                                                        [](Ref<Object> object) { object->DestroyNow(); },
                                                        [](Ref<Object>) { throw std::runtime_error("oops"); }};
    for (const auto& mishap : mishaps) {
        const Ref<Object> object = Object::Create("Victim");
        int updates = 0;
        // Each mishap must end the tween within its first update, so the completion callback is
        // never reached.
        Tween::Scale(object, 2, 0.1f).OnUpdate([&] { ++updates, mishap(object); }).OnComplete([] { FAIL(); });
        RunFor(0.2f);
        EXPECT_EQ(updates, 1);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Victim failed in a tween: oops"));
}

}  // namespace
}  // namespace engine
