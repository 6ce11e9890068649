#pragma once

#include <memory>
#include <vector>

#include "core/Subject.h"

namespace game {

class Achievement;
struct DescriptionInfo;

/// The player's twelve achievements, and the road by which mission reports reach them.
class AchievementManager : public Subject {
public:
    /// Builds them from the live profile. A table row that names no achievement is logged and left out.
    void Load();
    /// Null for an id that names none.
    static std::shared_ptr<Achievement> CreateAchievementByAIF(const DescriptionInfo& aif, int level);

    bool AnyToClaim() const override;
    std::shared_ptr<Achievement> GetAchievementByID(int id) const;
    const std::vector<std::shared_ptr<Achievement>>& GetAchievements() const { return m_AchievementList; }

private:
    std::vector<std::shared_ptr<Achievement>> m_AchievementList;
};

}  // namespace game
