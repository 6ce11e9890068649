/*
 * Drives one animator, set up in JSON, through its states and counts the events it fires. The
 * animator sits on a child, its events reach a counter on the parent, and that counter can call
 * back into the test in the middle of an event. Between them the tests fix when events fire, which
 * state wins, how keys relate to the resting pose, and what a deactivation resets.
 */
#include "engine/scene/Animator.h"

#include "support/WorldTest.h"

namespace engine {
namespace {

struct BlowCounter : Component {
    static void Describe(Fields<BlowCounter>& fields) { fields.Operation("Blow", &BlowCounter::Blow); }

    void Blow() {
        ++blows;
        // Runs inside the event, so a test can leave the state while the animator is still working
        // through it.
        if (afterBlow) afterBlow();
    }

    int blows = 0;
    std::function<void()> afterBlow;
};

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        Register<BlowCounter>();
        // `mood` starts at 3, so "drum" needs no more than its flag. The two blows of "swing" are
        // 0.001 apart and fall into the same tick, and "Tail" names an object that does not exist
        // yet.
        m_Root = Make(R"({ "components": { "BlowCounter": {} }, "children": { "Model": {
            "children": { "Arm": { "position": [1, 2, 0] }, "Spark": { "active": false } },
            "animator": { "speed": "Speed", "defaults": { "mood": 3 }, "states": {
                "idle": { "loop": true, "to": { "drum": "IsDrumming & mood > 2" } },
                "drum": { "loop": true, "length": 0.5, "events": { "Blow": [0, 0.5] }, "to": { "idle": "!IsDrumming" } },
                "swing": { "when": "Swing", "blend": 0, "next": "idle", "events": { "Blow": [0.5, 0.501] },
                           "keys": { "Arm.y linear": [0, 1], "Spark.active": true, "Tail.yaw": 90 } },
                "die": { "when": "Die", "final": true } } } } } })");
        m_Animator = m_Root->GetComponentInChildren<Animator>();
        m_Counter = m_Root->GetComponent<BlowCounter>();
    }

    Ref<Object> m_Root;
    Ref<Animator> m_Animator;
    Ref<BlowCounter> m_Counter;
};

TEST_F(AnimatorTest, AnEventFiresOncePerPassAtAnySpeed) {
    // "drum" takes half a second and has two blows a pass, and the run ends on the first blow of a
    // new pass. One second at speed 1 is 2 passes, so 2 * 2 + 1 = 5; at 7 it is 14 passes and 29;
    // at 100 it is 200 and 401, with several passes in one tick.
    for (const auto& [speed, blows] : {std::pair{1, 5}, {7, 29}, {100, 401}}) {
        // Switching off and on restarts the animator and resets its parameters, so speed and flag
        // are set afterwards.
        m_Root->SetActive(false);
        m_Root->SetActive(true);
        m_Counter->blows = 0;
        m_Animator->SetFloat("Speed", speed);
        m_Animator->SetBool("IsDrumming", true);
        RunFor(1);
        EXPECT_EQ(m_Counter->blows, blows) << "at speed " << speed;
    }
}

TEST_F(AnimatorTest, NoEventFiresAfterItsStateWasLeft) {
    // Destroying comes last, since nothing is left to reuse after it; the deactivation before it
    // is undone at the top of the loop.
    const std::function<void()> waysOut[] = {[&] { m_Animator->Play("idle"); }, [&] { m_Root->SetActive(false); },
                                             [&] { m_Root->DestroyNow(); }};
    int blows = 0;
    for (const auto& leave : waysOut) {
        m_Root->SetActive(true);
        m_Counter->afterBlow = [&] { ++blows, leave(); };
        m_Animator->SetFloat("Speed", 7);
        m_Animator->SetTrigger("Swing");
        RunFor(1);
        // The second blow was due in the same tick, so a count of 2 would mean that it outlived
        // its state.
        EXPECT_EQ(std::exchange(blows, 0), 1);
    }
}

TEST_F(AnimatorTest, AFinalStateGoesFirstAndIsNotLeft) {
    m_Animator->SetTrigger("Swing");
    // Both triggers wait for the same tick. "swing" is listed first, yet the final state must win,
    // and the trigger left over must not pull the animator out of it.
    m_Animator->SetTrigger("Die");
    RunFor(2);
    EXPECT_TRUE(m_Animator->IsIn("die"));
    EXPECT_EQ(m_Counter->blows, 0);
}

TEST_F(AnimatorTest, KeysAreRelativeToTheRestWhichReturnsAfterwards) {
    const Ref<Object> arm = m_Root->Descendant("Arm");
    m_Animator->SetTrigger("Swing");
    RunFor(0.25f);
    // The arm rests at 2, and a quarter of the way from 0 to 1 adds 0.25.
    EXPECT_NEAR(arm->LocalPosition().y, 2.25f, 1e-4);
    EXPECT_TRUE(m_Root->Descendant("Spark")->IsActive());

    const Ref<Object> tail = Object::Create("Tail", arm);
    // Paths are looked up when binding, so a child added later is not moved until the animator
    // binds again.
    m_Animator->Rebind();
    Tick();
    EXPECT_NEAR(tail->LocalEulerAngles().y, 90, 1e-3);

    RunFor(1);
    EXPECT_TRUE(m_Animator->IsIn("idle"));
    // Compared exactly: the rest must be put back as it was, not come out of a blend.
    EXPECT_EQ(arm->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_FALSE(m_Root->Descendant("Spark")->IsActive());
}

TEST_F(AnimatorTest, ReuseStartsFromTheEntryTheDefaultsAndTheRest) {
    m_Animator->SetInteger("mood", 0);
    m_Animator->SetTrigger("Swing");
    RunFor(0.25f);
    // One "Die" is still pending at the deactivation and another is set during it; neither may
    // survive into the next use.
    m_Animator->SetTrigger("Die");
    m_Root->SetActive(false);
    m_Animator->SetTrigger("Die");
    m_Root->SetActive(true);

    // Checked before any tick, so the pose has to be restored by the switching itself.
    EXPECT_EQ(m_Root->Descendant("Arm")->LocalPosition(), Vec3(1, 2, 0));
    RunFor(1);
    EXPECT_TRUE(m_Animator->IsIn("idle"));
    EXPECT_EQ(m_Animator->GetInteger("mood"), 3);
}

}  // namespace
}  // namespace engine
