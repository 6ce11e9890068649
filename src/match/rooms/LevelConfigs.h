#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"

namespace game {

/// A campaign level: its rooms, in the order of play. Unless it lists them they are its children, which are inactive.
class LevelConfig : public Component {
public:
    static void Describe(Fields<LevelConfig>& fields);

    Template GetNextRoomPrefab(int id) const { return rooms.at(id); }
    int TotalRoom() const { return static_cast<int>(rooms.size()); }

private:
    void WhenCreated() override;

    int world = 0;
    std::vector<Template> rooms;
};

/// A world of the endless mode: its rooms, in a new order at each visit.
class EndlessConfig : public Component {
public:
    void LoadWaveOfWorld(int world);
    static void reshuffle(std::vector<Template>& templates);
    /// Empty after the last.
    Template GetNextWavePrefab(int id) const { return id < TotalRoom() ? waveList.at(id) : nullptr; }
    int TotalRoom() const { return static_cast<int>(waveList.size()); }

private:
    std::vector<Template> waveList;
};

/// The rooms of the boss mode. A boss's id is its room's place in name order.
class BossConfig : public Component {
public:
    void LoadBoss();
    /// The first for an unknown id; empty when there are none.
    Template GetBossByID(int id) const;
    int TotalRoom() const { return static_cast<int>(waveList.size()); }

private:
    std::vector<Template> waveList;
};

/// A world that draws some of its levels by chance.
class ConfigWorld : public Component {
public:
    static void Describe(Fields<ConfigWorld>& fields);

    void GenerateLevelList();
    Template GetLevelPrefab(int id) const { return spawningLevels.at(id); }

private:
    int world = 0;
    int RoomAmount = 0;
    std::vector<Template> levels;
    std::vector<Template> spawningLevels;
};

/// A level's stars, written as one digit for each difficulty.
struct LevelStar {
    void Init(int level) { *this = {.l = level}; }
    void Load();
    int GetTotalStar() const { return star_1 + star_2 + star_3; }
    int GetLevel() const { return l; }
    bool IsBossLevel() const { return l % 5 == 0; }

    int l = 0;
    std::string d = "000";
    int star_1 = 0;
    int star_2 = 0;
    int star_3 = 0;
};

}  // namespace game
