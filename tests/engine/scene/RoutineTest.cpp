/*
 * Checks how coroutines started on a component wait, nest, stop and fail. The routines raise
 * m_Count once they get past a wait, and the use count of m_Local tells whether a frame of
 * CountAfter is still alive.
 */
#include "support/WorldTest.h"

namespace engine {
namespace {

class Runner : public Component {};

class RoutineTest : public WorldTest {
protected:
    /// Holds a share of `m_Local` for as long as its frame lives.
    Routine CountAfter(float seconds) {
        const auto local = m_Local;
        co_await Seconds(seconds);
        ++m_Count;
    }
    Routine CountAfterAnother(RoutineHandle other) {
        co_await Finished(other);
        co_await CountAfter(0);
    }
    Routine StopSelfAndCount() {
        co_await NextFrame();
        // The routine is running when it is stopped, so the increment below still happens; the
        // await after it never finishes, and CountAfter adds nothing.
        m_Runner->StopAllRoutines();
        ++m_Count;
        co_await CountAfter(0);
    }
    static Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("inner fault");
    }
    Routine CountAfterThrow() {
        co_await Throw();
        ++m_Count;
    }

    Ref<Runner> m_Runner = Object::Create("Runner")->AddComponent<Runner>();
    std::shared_ptr<int> m_Local = std::make_shared<int>();
    int m_Count = 0;
};

TEST_F(RoutineTest, SecondsAreScaledAndEndOnTheirTick) {
    m_Runner->StartRoutine(CountAfter(0.1f));
    Time::SetScale(0);
    // No time passes at scale 0. Afterwards a tick adds 1/120 s, so the 0.1 s end on the twelfth.
    Tick(100);
    Time::SetScale(0.5f);
    Tick(11);
    EXPECT_EQ(m_Count, 0);
    Tick();
    EXPECT_EQ(m_Count, 1);
}

TEST_F(RoutineTest, StoppingOneEndsItsLocalsAndFreesWhoeverWaitsForIt) {
    const RoutineHandle slow = m_Runner->StartRoutine(CountAfter(100));
    m_Runner->StartRoutine(CountAfterAnother(slow));
    Tick(5);
    EXPECT_EQ(m_Count, 0);
    m_Runner->StopRoutine(slow);
    // Just the fixture's own share is left before any further tick: stopping destroys the frame at
    // once.
    EXPECT_EQ(m_Local.use_count(), 1);
    Tick(5);
    EXPECT_EQ(m_Count, 1);
}

TEST_F(RoutineTest, DeactivationEndsThemForGoodButSwitchingTheComponentOffDoesNot) {
    m_Runner->StartRoutine(CountAfter(0));
    m_Runner->SetActive(false);
    EXPECT_FALSE(m_Runner->StartRoutine(CountAfter(0)));
    m_Runner->SetActive(true);
    m_Runner->StartRoutine(CountAfter(0));
    m_Runner->SetEnabled(false);
    Tick(5);
    // The first routine ended with the deactivation and the second was refused, so the one count
    // is the third's.
    EXPECT_EQ(m_Count, 1);
}

TEST_F(RoutineTest, StoppedFromInsideItRunsOnToItsNextWait) {
    m_Runner->StartRoutine(StopSelfAndCount());
    Tick(5);
    EXPECT_EQ(m_Count, 1);
    EXPECT_EQ(m_Local.use_count(), 1);
}

TEST_F(RoutineTest, AFaultInANestedOneEndsItsCallerToo) {
    m_Runner->StartRoutine(CountAfterThrow());
    Tick(5);
    EXPECT_EQ(m_Count, 0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::ContainsRegex("Runner.*inner fault")));
}

}  // namespace
}  // namespace engine
