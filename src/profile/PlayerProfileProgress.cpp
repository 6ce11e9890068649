/*
 * Keeps the player's progress: levels and worlds, stars, tries per level, the current match,
 * endless scores with their weekly rewards, and difficulty percentages. World and unlock checks
 * are derived from the highest level passed, lv, while tries are stored in Prefs apart from the
 * profile. A claimed weekly reward is remembered in elrw as a text key holding year, week,
 * difficulty and level, so a new week opens the rewards simply by changing the key.
 */
#include <charconv>
#include <cmath>

#include "config/GameData.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/Keys.h"
#include "engine/storage/Prefs.h"
#include "profile/DateTimeManager.h"
#include "profile/PlayerProfile.h"
#include "profile/RecordLists.h"
#include "services/FirebaseManager.h"

namespace game {
namespace {

using engine::Prefs;

constexpr int kCraftingLevel = 8;
constexpr int kDifficultyBandLevels = 5;

std::string TriesKey(int level) { return Keys::key_level_try_time + std::to_string(level); }
std::string TriesToFirstWinKey(int level) { return Keys::key_level_try_time_on_first_win + std::to_string(level); }
// Widened to 64 bits before adding, so that a count at the largest int cannot overflow.
void CountTry(const std::string& key) { Prefs::SetInt(key, Saturate(int64_t{Prefs::GetInt(key)} + 1)); }

// The week text already ends in an underscore. Claims are found again by this exact text and read
// back by KeyWeek, so a change of format would make rewards claimed this week look open.
std::string WeeklyRewardKey(EndlessDifficulty dif, int level) {
    return fmt::format("{}{}{}", PlayerProfile::GetWeekFromYearString(),
                       dif == EndlessDifficulty::HEROIC ? "Hc_" : "Nm_", level);
}

/// When the weekly key changes next, which opens every weekly reward again: at the next Friday's midnight, or at the
/// new year's if that comes first (universal time).
engine::DateTime NextWeekKeyChange(engine::DateTime now) {
    const engine::DateTime today = now.Date();
    // Gives 1 to 7, never 0: on a Thursday 1, on a Friday (0 + 6) % 7 + 1 = 7, as that day's
    // midnight has already passed. The 6 also keeps the dividend from going negative on a
    // Saturday.
    const int daysToFriday =
        (static_cast<int>(engine::Weekday::Friday) - static_cast<int>(today.DayOfWeek()) + 6) % 7 + 1;
    // The year is part of the key, so on a Saturday 31 December the key changes the next day, not
    // on the Friday after.
    return std::min(today.AddDays(daysToFriday), engine::DateTime(now.Year() + 1, 1, 1));
}

/// The year and week of a weekly reward key ("2022_2_Nm_3" is week 2 of 2022); nothing for a key of another form.
std::optional<std::pair<int, int>> KeyWeek(std::string_view key) {
    // Numbers rather than text, so that week 10 comes after week 2; pairs compare by year first,
    // then by week.
    std::pair<int, int> week;
    const char* end = key.data() + key.size();
    auto read = std::from_chars(key.data(), end, week.first);
    if (read.ec != std::errc{} || read.ptr == end || *read.ptr != '_') return std::nullopt;
    // Starts past the underscore. If the key ends there, the range is empty and from_chars reports
    // an error, so nothing is read beyond the end.
    read = std::from_chars(read.ptr + 1, end, week.second);
    if (read.ec != std::errc{} || read.ptr == end || *read.ptr != '_') return std::nullopt;
    return week;
}

int RemotePercent(const char* key) { return BigNumber(FirebaseManager::Instance()->GetConfigValue(key)).ToInt(); }

}  // namespace

// A first win raises lv by one step, not to the given level: with lv 4, winning level 5 gives 5.
// Replaying a level up to lv changes nothing and returns false, but the profile is saved either
// way.
bool PlayerProfile::WinLevelByWorld(int level) {
    const bool isFirstWin = lv < level;
    if (isFirstWin) ++lv;
    SaveDataToLocal(false);
    return isFirstWin;
}

// Also writes: a selection outside the enabled worlds is corrected in wld itself. SetWorld rejects
// only worlds that are too high, so a 0 set there becomes 1 here.
int PlayerProfile::GetSelectedWorld() { return wld = std::clamp(wld, 1, GameData::WORLD_ENABLED); }

void PlayerProfile::SetWorld(int world) {
    if (world > GameData::WORLD_ENABLED) return;
    Log::Info("World = {}", world);
    wld = world;
}

int PlayerProfile::GetCurrentWorldPass() const {
    return std::min(GameData::Instance()->GetWorldByLevel(lv), GameData::WORLD_ENABLED);
}

bool PlayerProfile::IsWorldComplete(int world) const {
    const auto data = GameData::Instance();
    return data->GetCurrentLevelInWorld(world, lv) == data->GetWorldMaxLevel(world);
}

// With world 2 current, worlds 1 and 2 are open, 3 opens once 2 is complete, and 4 stays closed.
bool PlayerProfile::IsUnlockedWorldByID(int worldID) const {
    const int current = GetCurrentWorldPass();
    return current >= worldID || (worldID == current + 1 && IsWorldComplete(current));
}

int PlayerProfile::GetPassedLevelByWorld(int world) const {
    return IsUnlockedWorldByID(world) ? std::min(lv, GameData::GetWorldLevelMaxByID(world)) : lv;
}

bool PlayerProfile::IsUnlockedCrafting() const { return lv >= kCraftingLevel; }
bool PlayerProfile::IsGoodToPlayEndless() const { return lv >= GameData::ENDLESS_REQUIRE_UNLOCK; }
bool PlayerProfile::IsGoodToPlayBossMode() const { return lv >= GameData::BOSSMODE_REQUIRE_UNLOCK; }
bool PlayerProfile::IsPassedDemoTutorial() const { return lv > 0 || Prefs::GetInt(Keys::key_demo_tutorial) != 0; }

// Levels count from 1, entries from 0. The first win earns one star at any difficulty; later wins
// earn the difficulty's number plus one and never lower the count. At a difficulty numbered 2, the
// first win gives 1 star and the second gives 3.
void PlayerProfile::IncreaseStarByLevel(int level, LevelDifficulty type) {
    if (level < 1 || level > kMaxStarLevels) return;
    int& stars = m_LevelStarDic[level - 1];
    stars = stars == 0 ? 1 : std::max(stars, static_cast<int>(type) + 1);
    Log::Info("Star {}", stars);
}

int PlayerProfile::GetStarByLevel(int level) const {
    // Looks up without adding an entry, so a level never won reads as 0.
    const auto entry = m_LevelStarDic.find(Saturate(int64_t{level} - 1));
    return entry == m_LevelStarDic.end() ? 0 : entry->second;
}

int PlayerProfile::GetTotalStars() const {
    int total = 0;
    for (const auto& [index, stars] : m_LevelStarDic) SaturatingAdd(total, stars);
    return total;
}

void PlayerProfile::IncreaseTryTime(int level) { CountTry(TriesKey(level)); }
void PlayerProfile::IncreaseTryTimeOnFirstWin(int level) { CountTry(TriesToFirstWinKey(level)); }
int PlayerProfile::GetLevelTryTime(int level) const { return Prefs::GetInt(TriesKey(level)); }
int PlayerProfile::GetLevelTryTimeOnFirstWin(int level) const { return Prefs::GetInt(TriesToFirstWinKey(level)); }

// The match data takes the world before the level, the reverse of this method's order.
void PlayerProfile::InitNewMatch(int level, int world, LevelDifficulty df, GameMode gm) {
    m_MatchData.InitNewMatch(world, level, 0, df, gm);
}

// Here lv is the level of the stored match, not the player's. A match can be resumed only if it
// has a level, is not done and has health left.
bool PlayerProfile::IsInPreviousMatch() const {
    return m_MatchData.lv > 0 && !m_MatchData.IsDone() && m_MatchData.hp > 0;
}

// The difficulty comes from the running game, not from the caller, and a lower stage never
// replaces a higher one.
void PlayerProfile::SetEndlessHighScore(int stage) {
    switch (GameManager::Instance()->GetEndlessDifType()) {
        case EndlessDifficulty::NORMAL: nelh = std::max(nelh, stage); break;
        case EndlessDifficulty::HEROIC: helh = std::max(helh, stage); break;
    }
}

int PlayerProfile::GetEndlessHighScore(EndlessDifficulty dif) const {
    switch (dif) {
        case EndlessDifficulty::NORMAL: return nelh;
        case EndlessDifficulty::HEROIC: return helh;
    }
    return 0;
}

std::string PlayerProfile::GetWeekFromYearString() {
    const auto now = DateTimeManager::UtcNow();
    return fmt::format("{}_{}_", now.Year(), now.WeekOfYear(engine::Weekday::Friday));
}

// The range is checked first, so that stages[level - 1] is read only for levels that exist.
bool PlayerProfile::IsGoodToClaimEndlessReward(EndlessDifficulty dif, int level) const {
    const auto& stages = GameData::Instance()->GetEndlessStages();
    return level >= 1 && level <= std::ssize(stages) && GetEndlessHighScore(dif) >= stages[level - 1];
}

bool PlayerProfile::IsClaimedEndlessReward(EndlessDifficulty dif, int level) const {
    const std::string key = WeeklyRewardKey(dif, level);
    if (Holds(elrw, key)) return true;
    // A clock set back to a week before the newest claim finds every reward of that week taken: the high scores stay,
    // so its rewards would otherwise be paid again.
    const auto thisWeek = KeyWeek(key);
    // A key that cannot be read yields an empty value, which sorts before every week and so blocks
    // nothing. A claim from week 10 blocks the same year's week 9.
    return std::ranges::any_of(elrw, [&](const std::string& claimed) { return KeyWeek(claimed) > thisWeek; });
}

// Checks both conditions itself, so a repeated call adds no second key. It only records the claim;
// paying the reward is up to the caller.
void PlayerProfile::ClaimEndlessReward(EndlessDifficulty dif, int level) {
    if (!IsGoodToClaimEndlessReward(dif, level) || IsClaimedEndlessReward(dif, level)) return;
    elrw.push_back(WeeklyRewardKey(dif, level));
    Log::Info("{}", elrw.back());
}

std::string PlayerProfile::GetTimeToEndSeason() const {
    // The season is the week of the reward keys; rounded up, so that it reads zero only as the rewards open again.
    const auto now = DateTimeManager::UtcNow();
    const double left = (NextWeekKeyChange(now) - now).TotalSeconds();
    return RefillCounter::CountdownText(RefillCounter::kDaysText, static_cast<int>(std::ceil(left)));
}

void PlayerProfile::UpdateDifficultyPoint() {
    m_DifficultyPoint = RemotePercent(Keys::key_remote_difficulty_point);
    m_DifficultyPoint1 = RemotePercent(Keys::key_remote_difficulty_point1);
    m_DifficultyPoint2 = RemotePercent(Keys::key_remote_difficulty_point2);
    m_DifficultyPoint3 = RemotePercent(Keys::key_remote_difficulty_point3);
    Log::Info("{}---{}---{}---{}", m_DifficultyPoint, m_DifficultyPoint1, m_DifficultyPoint2, m_DifficultyPoint3);
}

// In the campaign slv picks the value: up to 5 the first band, 6 to 10 the second, 11 to 15 the
// third. Above that, and in other modes, the general value applies.
int PlayerProfile::GetDifficultyPoint() const {
    if (GameManager::Instance()->GetGameMode() != GameMode::CAMPAIGN) return m_DifficultyPoint;
    if (slv <= kDifficultyBandLevels) return m_DifficultyPoint1;
    if (slv <= 2 * kDifficultyBandLevels) return m_DifficultyPoint2;
    if (slv <= 3 * kDifficultyBandLevels) return m_DifficultyPoint3;
    return m_DifficultyPoint;
}

}  // namespace game
