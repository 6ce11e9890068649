#include "core/Subject.h"

#include "core/MissionTargets.h"

#include <algorithm>

namespace game {

void Subject::removeObserver(Observer& observer) {
    if (const auto found = std::ranges::find(observers, &observer); found != observers.end()) observers.erase(found);
}

void Subject::Notify(MissionTargetID id, std::string_view info) {
    // By index: an observer may lengthen or shorten the list.
    const size_t count = observers.size();
    for (size_t i = 0; i < count && i < observers.size(); ++i) observers[i]->onNotify(id, info);
}

}  // namespace game
