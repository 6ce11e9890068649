#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Marks, while it lives, the code that runs for the player's own tap or key press: what that code opens, he asked for.
/// Everything else (a timer, a scene's start, the end of a match, a reply, a hint) runs unmarked, so that a screen
/// which opens there is known to have opened by itself, under a finger that may have been meant for something else.
class ForThePlayer {
public:
    ForThePlayer() { ++s_Depth; }
    ~ForThePlayer() { --s_Depth; }
    ForThePlayer(const ForThePlayer&) = delete;
    ForThePlayer& operator=(const ForThePlayer&) = delete;

    static bool IsNow() { return s_Depth > 0; }

    /// For an action that carries the player's tap on to a later tick, as a button's squeeze does: it runs as his
    /// only when it was made while his tap was being handled.
    static std::function<void()> Carry(std::function<void()> action) {
        if (!IsNow() || !action) return action;
        return [action = std::move(action)] {
            const ForThePlayer tap;
            action();
        };
    }

private:
    static inline int s_Depth = 0;
};

}  // namespace engine
