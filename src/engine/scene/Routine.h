#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

class RoutineRun;

/// A started routine. Empty once it has ended.
using RoutineHandle = Ref<RoutineRun>;

/// The result of a coroutine that runs over several ticks. Give it to `Component::StartRoutine`, or `co_await` it from
/// another routine to run it as a part of that one.
///
/// A routine takes its parameters by value and is never a lambda. GCC 12 frees the captures of a lambda written inside
/// a `co_await` expression twice: name it on the line before.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr fault;
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    ~Routine() {
        if (m_Frame) m_Frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// What a routine waits for with `co_await`.
struct Wait : std::suspend_always {
    void await_suspend(Routine::Frame frame) const;

    float seconds = 0;
    bool atEndOfFrame = false;
    RoutineHandle routine;
};

/// The next tick, at any time scale.
inline Wait NextFrame() { return {}; }
/// The end of this tick, after layout.
inline Wait EndOfFrame() { return {.atEndOfFrame = true}; }
/// Scaled time, and at least until the next tick.
inline Wait Seconds(float seconds) { return {.seconds = seconds}; }
/// Until a routine that was started on its own has ended.
inline Wait Finished(RoutineHandle routine) { return {.routine = routine}; }

}  // namespace engine
