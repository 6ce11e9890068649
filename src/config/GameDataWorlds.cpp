/*
 * Maps between a level counted over the whole campaign and a place within a world. LoadWorldLevel
 * must fill m_WorldLevelDic first; until then each world counts as unknown and gets the fallback
 * values.
 */
#include "config/GameData.h"

namespace game {
namespace {

constexpr int kWorldCount = 5;
constexpr int kLevelsInUnknownWorld = 10;
constexpr char kComingSoon[] = "Coming Soon...";

int LevelsBefore(const std::map<int, int>& levelCounts, int world) {
    int total = 0;
    for (const auto& [earlier, count] : levelCounts) {
        if (earlier < world) total += count;
    }
    return total;
}

}  // namespace

void GameData::LoadWorldName() {
    m_WorldName = {{1, "Abandoned Lab"}, {2, "Lava World"}, {3, "Brutal Desert"}, {4, "Ice River"}, {5, kComingSoon}};
}

void GameData::LoadWorldLevel() {
    for (int world = 1; world <= kWorldCount; ++world) m_WorldLevelDic[world] = kLevelsPerWorld;
}

// Adds up the worlds in key order until the total exceeds the level. The comparison is strict, so
// a level equal to the first world's count already belongs to world 2. Past the last world the
// result is 0.
int GameData::GetWorldByLevel(int level) const {
    int total = 0;
    for (const auto& [world, count] : m_WorldLevelDic) {
        total += count;
        if (level < total) return world;
    }
    return 0;
}

int GameData::GetCurrentLevelInWorld(int world, int level) const {
    if (!m_WorldLevelDic.contains(world)) return 0;
    // Capped only at the top: a level beyond the world gives the world's maximum.
    return std::min(level - LevelsBefore(m_WorldLevelDic, world), GetWorldMaxLevel(world));
}

int GameData::GetWorldMaxLevel(int world) const {
    return m_WorldLevelDic.contains(world) ? m_WorldLevelDic.at(world) : kLevelsInUnknownWorld;
}

// With 10 levels in each world, level 3 of world 2 would become 13. An unknown world gives 1.
int GameData::GetConvertedLevel(int world, int selectedLevel) const {
    return m_WorldLevelDic.contains(world) ? LevelsBefore(m_WorldLevelDic, world) + selectedLevel : 1;
}

// The running total up to the end of the world, not the world's own count.
int GameData::GetWorldLevelMaxByID(int id) {
    return id >= 1 && id <= kWorldCount ? id * kLevelsPerWorld : kLevelsInUnknownWorld;
}

std::string GameData::GetWorldNameByID(int id) const {
    return m_WorldName.contains(id) ? m_WorldName.at(id) : kComingSoon;
}

}  // namespace game
