#pragma once

#include <string>

#include "core/StatType.h"

namespace game {

struct GearDataConfig;
class SavedFields;

/// A gear socketed in an item, or collected during a match: one stat bonus that grows with its level.
class GearData {
public:
    static constexpr int kMaxLevel = 20;

    int i = 0;  ///< Configuration id.
    int l = 0;  ///< Level.

    void DescribeSaved(SavedFields& fields);

    void Init(int id, int level);
    /// Brings a level above the maximum back to it.
    void Fix();
    int GetLevel() const { return l; }
    bool IsMax() const { return l >= kMaxLevel; }

    /// Null for an unknown id, for which the three getters after it throw.
    const GearDataConfig* GetGearDataConfig() const;
    float GetGearValue() const;
    StatType GetGearStatType() const;
    std::string GetGearDescription() const;

private:
    const GearDataConfig& Config() const;

    mutable const GearDataConfig* m_GearDataConfig = nullptr;
};

}  // namespace game
