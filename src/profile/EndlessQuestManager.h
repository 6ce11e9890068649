#pragma once

#include <memory>
#include <vector>

#include "core/Subject.h"

namespace game {

class EndlessQuest;

/// The eight milestones of the endless mode, made once per player and shared with the profile's saved list.
class EndlessQuestManager : public Subject {
public:
    /// Takes up the saved milestones, or makes them when there are none.
    void Load();
    void CreateNewEndlessQuests();
    void Reset() { CreateNewEndlessQuests(); }
    void ClaimEndlessQuest(int subID);
    void SaveEndlessQuests();

    const std::vector<std::shared_ptr<EndlessQuest>>& GetEndlessQuests() const { return m_EndlessQuests; }

private:
    void LoadEndlessQuest();
    void ObserveQuests();

    std::vector<std::shared_ptr<EndlessQuest>> m_EndlessQuests;
};

}  // namespace game
