#pragma once

#include "core/MissionTargets.h"

#include <string_view>
#include <vector>

namespace game {

enum class MissionTargetID;

/// A quest or an achievement: something that counts what the player does.
class Observer {
public:
    virtual ~Observer() = default;
    /// `info` is how many times it was done, in decimal digits.
    virtual void onNotify(MissionTargetID id, std::string_view info) = 0;
};

/// Passes mission progress on to its observers, in the order they were added.
/// It does not own them: take an observer off the list before destroying it.
class Subject {
public:
    virtual ~Subject() = default;

    void addObserver(Observer& observer) { observers.push_back(&observer); }
    void removeObserver(Observer& observer);
    void clearObserver() { observers.clear(); }

    /// An observer added meanwhile first hears the next notification.
    virtual void Notify(MissionTargetID id, std::string_view info);
    virtual bool AnyToClaim() const { return false; }

private:
    std::vector<Observer*> observers;
};

}  // namespace game
