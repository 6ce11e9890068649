/*
 * Turns configuration rows into achievements, each at the level that the profile holds for it, and
 * keeps them in one list that the lookup and the claim check read. Load builds the list from
 * scratch: a valid row goes through CreateAchievementByAIF, and the result is then registered as
 * an observer. The live profile must be ready by then, because it supplies both the levels and the
 * number of rows to visit.
 */
#include "profile/AchievementManager.h"

#include "config/GameData.h"
#include "engine/base/Log.h"
#include "profile/Achievement.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

bool IsAchievementID(int id) { return id >= 1 && id <= static_cast<int>(AchievementKind::LevelUpWingAchievement); }

}  // namespace

void AchievementManager::Load() {
    // The observers were registered by reference, so they go before the list drops the objects
    // behind them.
    clearObserver();
    m_AchievementList.clear();

    const PlayerProfile& profile = ProfileManager::MyProfile();
    const auto& rows = GameData::Instance()->GetAchievementInfos();
    for (int i = 0; i < profile.GetTotalAchievement(); ++i) {
        // The index is tested first, since the profile's total may exceed the table.
        if (i >= std::ssize(rows) || !IsAchievementID(rows[i].id)) {
            engine::Log::Error("Row {} of the table \"Achievement\" names no achievement", i + 1);
            continue;
        }
        m_AchievementList.push_back(CreateAchievementByAIF(rows[i], profile.GetAchievementLevel(rows[i].id)));
        addObserver(*m_AchievementList.back());
    }
}

std::shared_ptr<Achievement> AchievementManager::CreateAchievementByAIF(const DescriptionInfo& aif, int level) {
    if (!IsAchievementID(aif.id)) return nullptr;
    auto achievement = std::make_shared<Achievement>(aif.id, level, aif.GetDesFormat(), AchievementKind{aif.id});
    achievement->init();
    achievement->achievementInfo = aif;
    return achievement;
}

bool AchievementManager::AnyToClaim() const {
    return std::ranges::any_of(m_AchievementList, [](const auto& achievement) {
        return achievement->IsCompleted() && !achievement->isClaimed &&
               !ProfileManager::MyProfile().IsCompletedAchievement(achievement->id);
    });
}

std::shared_ptr<Achievement> AchievementManager::GetAchievementByID(int id) const {
    const auto found = std::ranges::find(m_AchievementList, id, &Achievement::id);
    return found == m_AchievementList.end() ? nullptr : *found;
}

}  // namespace game
