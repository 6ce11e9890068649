/*
 * Loads, shuffles and looks up the room and level lists of the campaign, endless and boss modes,
 * and parses a level's stars. The lists hold templates, which callers fetch by index once the
 * matching load or generate method has filled them.
 */
#include "match/rooms/LevelConfigs.h"

#include "core/Utilss.h"
#include "engine/base/Random.h"

namespace game {

void LevelConfig::Describe(Fields<LevelConfig>& fields) {
    fields("world", &LevelConfig::world);
    fields("rooms", &LevelConfig::rooms);
}

void LevelConfig::WhenCreated() {
    if (rooms.empty()) rooms.assign(GetObject().Children().begin(), GetObject().Children().end());
}

void EndlessConfig::LoadWaveOfWorld(int world) {
    waveList = engine::Templates::LoadAll(fmt::format("Endless/World{}", world));
    reshuffle(waveList);
}

void EndlessConfig::reshuffle(std::vector<Template>& templates) {
    const int count = static_cast<int>(templates.size());
    // Slot i swaps with itself or a later slot, so slots already filled stay as they are.
    for (int i = 0; i < count; ++i) std::swap(templates[i], templates[engine::Random::Range(i, count)]);
}

void BossConfig::LoadBoss() { waveList = engine::Templates::LoadAll("BossMode/Data"); }

Template BossConfig::GetBossByID(int id) const {
    // With three rooms, id 2 gives the third, while -1 and 3 both fall back to the first.
    return waveList.empty() ? nullptr : waveList[id >= 0 && id < TotalRoom() ? id : 0];
}

void ConfigWorld::Describe(Fields<ConfigWorld>& fields) {
    fields("world", &ConfigWorld::world);
    fields("RoomAmount", &ConfigWorld::RoomAmount);
    fields("levels", &ConfigWorld::levels);
}

void ConfigWorld::GenerateLevelList() {
    std::vector<Template> shuffled = levels;
    Utilss::Shuffle(shuffled);
    for (int i = 0; i < RoomAmount; ++i) spawningLevels.push_back(shuffled.at(i));
}

void LevelStar::Load() {
    // "120" gives 1, 2 and 0, so GetTotalStar returns 3; at throws if a digit is missing.
    star_1 = d.at(0) - '0';
    star_2 = d.at(1) - '0';
    star_3 = d.at(2) - '0';
}

}  // namespace game
