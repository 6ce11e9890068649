/*
 * Tracks achievements that climb through steps, each with a target and a reward. A table ties each
 * kind to the report it listens for, its steps and the profile counter that holds its progress.
 * `init` restores the state from the profile, `onNotify` leads to `onCollect`, which rereads the
 * progress and announces a target when it is crossed, and `onUpLevel` opens the next step. The
 * profile holds the real totals, and `collected` is only a copy that has to be refreshed.
 */
#include "profile/Achievement.h"

#include <fmt/core.h>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/Keys.h"
#include "core/MissionTargets.h"
#include "core/Saturate.h"
#include "engine/base/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/Quest.h"

namespace game {
namespace {

using enum AchievementKind;
using enum MissionTargetID;

// Targets are totals since the beginning, not amounts on top of the previous step.
struct Step {
    int target;
    int reward;
};

constexpr Step kEnemySteps[] = {{50, 5},       {100, 10},     {200, 10},     {500, 10},    {1000, 15},   {2000, 15},
                                {4000, 20},    {6000, 20},    {10000, 30},   {15000, 30},  {20000, 30},  {30000, 40},
                                {50000, 40},   {75000, 40},   {100000, 50},  {150000, 50}, {200000, 50}, {300000, 100},
                                {500000, 150}, {750000, 200}, {1000000, 300}};
constexpr Step kBossSteps[] = {{1, 5},    {10, 10},  {50, 15},   {100, 20},  {200, 30},  {300, 40},
                               {500, 40}, {750, 50}, {1000, 50}, {1500, 50}, {2000, 100}};
constexpr Step kHeroSteps[] = {{5, 20},  {10, 25}, {15, 30}, {20, 35}, {25, 50},  {30, 50},  {40, 50},
                               {45, 50}, {50, 50}, {55, 50}, {60, 50}, {65, 50},  {70, 50},  {75, 50},
                               {80, 50}, {85, 50}, {90, 50}, {95, 50}, {100, 50}, {100, 50}, {100, 50}};
constexpr Step kRankSteps[] = {{2, 50}, {3, 100}, {4, 200}, {5, 300}};
// Shared by the level-up and the craft achievements of all four equipment kinds.
constexpr Step kLevelUpSteps[] = {{10, 10},  {25, 15},  {50, 15},   {100, 20},  {200, 20}, {350, 20},
                                  {500, 20}, {750, 20}, {1000, 20}, {1500, 20}, {2000, 20}};

// The highest step of the kind that has no table.
constexpr int kMaxPassedLevelStep = 999999;
constexpr int kLastWorld = 4;

/// Five more levels each time, at a price per level that rises every five steps.
Step PassedLevelStep(int level) {
    // Step 0 asks for 5 levels at 1000 gold each, 5000 in all. Step 6 asks for 35 at (6 - 1) / 5 *
    // 500 + 1000 = 1500, which makes 52500. Integer division keeps steps 0 to 5 at the same price.
    const int target = 5 * level + 5;
    const int64_t goldPerLevel = (level - 1) / 5 * 500 + 1000;
    // Multiplied in 64 bits, because at high steps the product outgrows an `int`.
    return {target, Saturate(goldPerLevel * target)};
}

struct Rules {
    AchievementKind kind;
    MissionTargetID target;
    std::span<const Step> steps;  ///< Empty for the one that has no end.
    int PlayerProfile::*counter;  ///< Null where the progress is worked out.
};

constexpr Rules kRules[] = {
    {PassedLevelAchievement, PASSED_LEVEL, {}, nullptr},
    {KilledEnemyAchievement, KILLED_ENEMY, kEnemySteps, &PlayerProfile::tk},
    {KilledBossAchievement, KILLED_BOSS, kBossSteps, &PlayerProfile::tkb},
    {LevelUpHeroAchievement, LEVEL_UP_HERO, kHeroSteps, nullptr},
    {RankUpWeaponAchievement, WEAPON_RANK, kRankSteps, &PlayerProfile::hwr},
    {RankUpHelmetAchievement, HELMET_RANK, kRankSteps, &PlayerProfile::hhr},
    {RankUpArmorAchievement, ARMOR_RANK, kRankSteps, &PlayerProfile::har},
    {RankUpWingAchievement, WING_RANK, kRankSteps, &PlayerProfile::hwgr},
    {LevelUpWeaponAchievement, LEVEL_UP_WEAPON, kLevelUpSteps, &PlayerProfile::tuw},
    {LevelUpHelmetAchievement, LEVEL_UP_HELMET, kLevelUpSteps, &PlayerProfile::tuh},
    {LevelUpArmorAchievement, LEVEL_UP_ARMOR, kLevelUpSteps, &PlayerProfile::tua},
    {LevelUpWingAchievement, LEVEL_UP_WING, kLevelUpSteps, &PlayerProfile::tuwg},
    {CraftWeaponAchievement, CRAFT_WEAPON, kLevelUpSteps, &PlayerProfile::tcw},
    {CraftHelmetAchievement, CRAFT_HELMET, kLevelUpSteps, &PlayerProfile::tch},
    {CraftArmorAchievement, CRAFT_ARMOR, kLevelUpSteps, &PlayerProfile::tca},
    {CraftWingAchievement, CRAFT_WING, kLevelUpSteps, &PlayerProfile::tcwg},
};

// The result is dereferenced unchecked, so every kind in use needs a row in `kRules`.
const Rules& RulesOf(AchievementKind kind) { return *std::ranges::find(kRules, kind, &Rules::kind); }

}  // namespace

Achievement::Achievement(int achievementID, int startLevel, std::string text, AchievementKind kind)
    : id(achievementID),
      description(std::move(text)),
      level(startLevel),
      maxLevel(kind == PassedLevelAchievement ? kMaxPassedLevelStep : std::ssize(RulesOf(kind).steps) - 1),
      rewardType(kind == PassedLevelAchievement ? ItemType::GOLD : ItemType::GEM),
      targetID(RulesOf(kind).target),
      m_Kind(kind) {}

void Achievement::init() {
    isClaimed = ProfileManager::MyProfile().IsCompletedAchievement(id);
    collected = ReadProgress();
    // Must come before `OpenLevel`, which uses the level as an index into the steps.
    level = std::clamp(level, 0, maxLevel);
    OpenLevel();
}

// Takes all values as given, without reading the profile or the step table.
void Achievement::SetupProgress(int count, int target, int reached, int reward, bool claimed) {
    collected = count;
    targetNum = target;
    level = reached;
    rewardAmount = reward;
    isClaimed = claimed;
}

void Achievement::onNotify(MissionTargetID target, std::string_view info) {
    // Enemy kills arrive in batches with their count in `info`. Any other matching report counts
    // as one.
    if (target == targetID) onCollect(m_Kind == KilledEnemyAchievement ? ReportedCount(info) : 1);
}

void Achievement::onCollect(int amount) {
    // These two keep the profile's kill totals. Every other counter was raised before the report.
    if (m_Kind == KilledEnemyAchievement) ProfileManager::MyProfile().AddKilledEnemy(amount);
    if (m_Kind == KilledBossAchievement) ProfileManager::MyProfile().AddKilledBoss(amount);

    // The new progress is read before the old is swapped out, so `before` holds the previous
    // count. The kill totals above must be raised first, or this would read them one report late.
    const int before = std::exchange(collected, ReadProgress());
    // True only on the report that crosses the target. With a target of 50, going from 48 to 51
    // announces it, and going on to 52 does not.
    if (before < targetNum && collected >= targetNum) {
        // `shared_from_this` requires that a `shared_ptr` already owns this achievement.
        GameManager::Instance()->AddCompletedAchievement(shared_from_this());
        EventManager::TriggerEvent(Keys::CheckQuestOrAchievementClaim);
    }
}

// Does nothing on the last step. Progress carries over, so with 120 kills the step for 100 is
// complete as soon as it opens.
void Achievement::onUpLevel() {
    if (level >= maxLevel) return;
    ProfileManager::MyProfile().LevelUpAchievement(id);
    isClaimed = false;
    ++level;
    OpenLevel();
}

bool Achievement::IsCompleted() {
    // Kinds without a counter are worked out afresh here, since their progress can change without
    // a report. The others rely on the copy from the last one.
    if (!RulesOf(m_Kind).counter) collected = ReadProgress();
    return collected >= targetNum;
}

// Not a plain query: when the last step is both reached and claimed, it also records the whole
// achievement as completed in the profile.
bool Achievement::IsCompletedAll() {
    if (level > maxLevel) return true;
    if (!IsCompleted() || !isClaimed || level != maxLevel) return false;
    ProfileManager::MyProfile().CompleteAchievement(id);
    return true;
}

float Achievement::getProgress() const {
    if (targetNum == 0) return 0;
    // Cut down to thousandths, so 1999 of 2000 gives 0.999 and the bar is not full early. The
    // product needs 64 bits: a million kills times 1000 would overflow an `int`.
    const int64_t thousandths = int64_t{collected} * 1000 / targetNum;
    return std::min(static_cast<float>(thousandths) / 1000, 1.0f);
}

std::string Achievement::getProgressString() const { return fmt::format("{}/{}", collected, targetNum); }

std::string Achievement::getDescription() const { return engine::Format(achievementInfo.GetDesFormat(), targetNum); }

std::shared_ptr<ItemPackage> Achievement::getReward() const { return ItemPackage::Make(rewardType, rewardAmount); }

// Uses the counter where the kind has one, and otherwise the highest hero level or the levels
// passed in the profile's world.
int Achievement::ReadProgress() const {
    PlayerProfile& profile = ProfileManager::MyProfile();
    if (const auto counter = RulesOf(m_Kind).counter) return profile.*counter;
    if (m_Kind == LevelUpHeroAchievement) return profile.GetHighestHeroLevel();
    // Writes to the profile even though the method is const: a world past the last is pulled back
    // before its levels are looked up.
    profile.wld = std::min(profile.wld, kLastWorld);
    return profile.GetPassedLevelByWorld(profile.wld);
}

// The level must lie within 0 and `maxLevel`, because the step table is indexed unchecked. `init`
// clamps it and `onUpLevel` stops at the last.
void Achievement::OpenLevel() {
    const Step step = m_Kind == PassedLevelAchievement ? PassedLevelStep(level) : RulesOf(m_Kind).steps[level];
    targetNum = step.target;
    rewardAmount = step.reward;
}

}  // namespace game
