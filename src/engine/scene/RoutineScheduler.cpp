/*
 * Runs coroutines across ticks. A Wait records in the run which frame sleeps and until when;
 * ResumeDue wakes that frame directly, however deep it is nested, and a nested routine that ends
 * hands control to its caller within the same resume. Faults travel outwards through await_resume.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Component.h"

namespace engine {

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    // Lets a Wait inside the nested routine find the run it belongs to.
    m_Frame.promise().run = caller.promise().run;
    m_Frame.promise().caller = caller;
    return m_Frame;
}

void Routine::await_resume() const {
    if (m_Frame.promise().fault) std::rethrow_exception(m_Frame.promise().fault);
}

void Wait::await_suspend(Routine::Frame frame) const { frame.promise().run->Suspend(frame, *this); }

RoutineRun::RoutineRun(Component& owner, Routine routine)
    : m_Owner(owner), m_Routine(std::move(routine)), m_Innermost(m_Routine->m_Frame) {
    m_Routine->m_Frame.promise().run = this;
}

void RoutineRun::Resume() {
    m_IsOnStack = true;
    m_Innermost.resume();
    m_IsOnStack = false;
    const bool returned = m_Routine->m_Frame.done();
    if (returned) Guard(&m_Owner, "a routine", [this] { m_Routine->await_resume(); });
    if (returned || IsExpired()) Stop();
}

void RoutineRun::Stop() {
    Expire();
    // A frame cannot be destroyed while it executes, so Resume calls Stop again once control is
    // back.
    if (!m_IsOnStack) m_Routine.reset();
}

void RoutineRun::Suspend(Routine::Frame frame, const Wait& wait) {
    m_Innermost = frame;
    m_Wait = wait;
    m_WakeTime = Time::Now() + wait.seconds;
    m_SuspendedFrame = Time::Frame();
}

bool RoutineRun::IsDue(bool atEndOfFrame) const {
    if (IsExpired() || m_Wait.atEndOfFrame != atEndOfFrame) return false;
    return atEndOfFrame || (Time::Frame() > m_SuspendedFrame && Time::HasReached(m_WakeTime) && !m_Wait.routine);
}

RoutineHandle RoutineScheduler::Add(Component& owner, Routine routine) {
    return m_Runs.emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine))).get();
}

void RoutineScheduler::ResumeDue(bool atEndOfFrame) {
    // The count is fixed first: a routine started meanwhile waits for a later call, and indices
    // stay good when the vector grows.
    for (size_t i = 0, count = m_Runs.size(); i < count; ++i) {
        if (m_Runs[i]->IsDue(atEndOfFrame)) m_Runs[i]->Resume();
    }
    std::erase_if(m_Runs, [](const auto& run) { return run->IsOver(); });
}

}  // namespace engine
