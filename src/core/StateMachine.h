#pragma once

#include "core/Telegram.h"

namespace game {

/// The messages that a state reports as handled.
enum class Handles { Nothing, MoveOrders, Everything };

/// One thing that an entity can be doing. A state is a constant that names three hooks of its owner, any of them
/// null; all data lives in the owner:
///
///     inline constexpr State<Drone> DroneAttackState{&Drone::OnAttackStart, &Drone::OnAttackExecute, nullptr};
///
/// For hooks that are not public, make the state a static member of the owner.
template <class T>
class State {
public:
    using Hook = void (T::*)();

    constexpr State(Hook enter, Hook execute, Hook exit, Handles handles = Handles::Nothing)
        : m_Enter(enter), m_Execute(execute), m_Exit(exit), m_Handles(handles) {}
    /// States are told apart by address.
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    void Enter(T& owner) const { Run(owner, m_Enter); }
    void Execute(T& owner) const { Run(owner, m_Execute); }
    void Exit(T& owner) const { Run(owner, m_Exit); }

    bool OnMessage(const Telegram& telegram) const {
        const bool isMoveOrder =
            telegram.Msg >= MessageTypes::Msg_Follow && telegram.Msg <= MessageTypes::Msg_MoveToTarget;
        return m_Handles == Handles::Everything || (m_Handles == Handles::MoveOrders && isMoveOrder);
    }

private:
    static void Run(T& owner, Hook hook) {
        if (hook) (owner.*hook)();
    }

    Hook m_Enter;
    Hook m_Execute;
    Hook m_Exit;
    Handles m_Handles;
};

/// Runs the behaviour of the hero, an enemy, a bullet or a pet. Each step runs the global state (checks that always
/// apply), the current state and the control state (the player's input). Only the current state ever changes.
template <class T>
class StateMachine {
public:
    explicit StateMachine(T& owner) : m_Owner(&owner) {}

    // The setters run no hooks.
    void SetCurrentState(const State<T>& state) { m_CurrentState = &state; }
    void SetPreviousState(const State<T>& state) { m_PreviousState = &state; }
    void SetControlState(const State<T>& state) { m_ControlState = &state; }
    void SetGlobalState(const State<T>& state) { m_GlobalState = &state; }

    const State<T>* CurrentState() const { return m_CurrentState; }
    const State<T>* PreviousState() const { return m_PreviousState; }
    const State<T>* ControlState() const { return m_ControlState; }
    const State<T>* GlobalState() const { return m_GlobalState; }
    bool isInState(const State<T>& state) const { return m_CurrentState == &state; }

    void Update() {
        if (m_GlobalState) m_GlobalState->Execute(*m_Owner);
        if (m_CurrentState) m_CurrentState->Execute(*m_Owner);
        if (m_ControlState) m_ControlState->Execute(*m_Owner);
    }

    /// A change to the current state leaves it and enters it again.
    void ChangeState(const State<T>& newState) {
        m_PreviousState = m_CurrentState;
        if (m_CurrentState) m_CurrentState->Exit(*m_Owner);
        m_CurrentState = &newState;
        newState.Enter(*m_Owner);
    }

    void RevertToPreviousState() {
        if (m_PreviousState) ChangeState(*m_PreviousState);
    }

    bool HandleMessage(const Telegram& telegram) const {
        for (const State<T>* state : {m_ControlState, m_CurrentState, m_GlobalState}) {
            if (state && state->OnMessage(telegram)) return true;
        }
        return false;
    }

private:
    T* m_Owner;
    const State<T>* m_CurrentState = nullptr;
    const State<T>* m_PreviousState = nullptr;
    const State<T>* m_ControlState = nullptr;
    const State<T>* m_GlobalState = nullptr;
};

}  // namespace game
