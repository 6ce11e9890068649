#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Component;

/// One started routine, with the routines nested in it.
class RoutineRun : public Tracked {
public:
    RoutineRun(Component& owner, Routine routine);

    void Resume();
    /// From inside itself, it runs on to its next wait.
    void Stop();
    void Suspend(Routine::Frame frame, const Wait& wait);
    bool IsDue(bool atEndOfFrame) const;
    bool IsOver() const { return !m_Routine; }

private:
    Component& m_Owner;
    std::optional<Routine> m_Routine;
    std::coroutine_handle<> m_Innermost;
    Wait m_Wait;
    double m_WakeTime = 0;
    int64_t m_SuspendedFrame = 0;
    bool m_IsOnStack = false;
};

/// Resumes the routines that are due, in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Add(Component& owner, Routine routine);
    void ResumeDue(bool atEndOfFrame);

private:
    std::vector<std::unique_ptr<RoutineRun>> m_Runs;
};

}  // namespace engine
