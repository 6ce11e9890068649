/*
 * Steps a small Guard through its states and compares the written trace, so that both the set of
 * hooks that ran and their order are checked. The global state runs first and may change the
 * current one, which is then stepped in the same update, and the control state comes last.
 */
#include "core/StateMachine.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// Writes down each hook that runs.
struct Guard {
    // Defined below the states, because it names ChaseState.
    void OnRunning();
    void OnControl() { trace += "control "; }
    void OnWaitStart() { trace += "+wait "; }
    void OnWaitExecute() { trace += "wait "; }
    void OnWaitExit() { trace += "-wait "; }
    void OnChaseStart() { trace += "+chase "; }
    void OnChaseExecute() { trace += "chase "; }

    StateMachine<Guard> machine{*this};
    std::string trace;
    bool seesHero = false;
};

constexpr State<Guard> GlobalState{nullptr, &Guard::OnRunning, nullptr};
constexpr State<Guard> ControlState{nullptr, &Guard::OnControl, nullptr};
constexpr State<Guard> WaitState{&Guard::OnWaitStart, &Guard::OnWaitExecute, &Guard::OnWaitExit, Handles::MoveOrders};
constexpr State<Guard> ChaseState{&Guard::OnChaseStart, &Guard::OnChaseExecute, nullptr};

void Guard::OnRunning() {
    trace += "global ";
    if (seesHero) machine.ChangeState(ChaseState);
}

struct StateMachineTest : testing::Test {
    StateMachineTest() {
        machine.SetControlState(ControlState);
        machine.SetCurrentState(WaitState);
        machine.SetGlobalState(GlobalState);
    }

    Guard guard;
    // Bound to a part of guard, so it has to stay declared after it.
    StateMachine<Guard>& machine = guard.machine;
};

TEST_F(StateMachineTest, StepsTheStateThatTheGlobalOneChose) {
    machine.Update();
    guard.seesHero = true;
    machine.Update();
    // The second update leaves WaitState before stepping, so "chase" follows "+chase" at once.
    EXPECT_EQ(guard.trace, "global wait control global -wait +chase chase control ");
}

TEST_F(StateMachineTest, ReentersAndReverts) {
    machine.ChangeState(WaitState);
    machine.ChangeState(ChaseState);
    machine.RevertToPreviousState();
    machine.RevertToPreviousState();
    // ChaseState has no exit hook, so leaving it writes nothing. The second revert goes back to
    // it, not further into the past.
    EXPECT_EQ(guard.trace, "-wait +wait -wait +chase +wait -wait +chase ");
    EXPECT_TRUE(machine.isInState(ChaseState));
}

TEST_F(StateMachineTest, HandlesOnlyWhatOneOfItsStatesDoes) {
    EXPECT_TRUE(machine.HandleMessage({.Msg = MessageTypes::Msg_Chase}));
    EXPECT_FALSE(machine.HandleMessage({.Msg = MessageTypes::Msg_MoveOut}));
    machine.ChangeState(ChaseState);
    EXPECT_FALSE(machine.HandleMessage({.Msg = MessageTypes::Msg_Chase}));
}

}  // namespace
}  // namespace game
