#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/base/Random.h"

namespace game {

template <class T>
struct ChanceValue {
    int chance;  ///< The weight; at least 1.
    T id;
};

/// The weighted draw behind every random pick: rarities, box contents, quests, drops and critical hits.
/// `T` is a number, an enumeration or a pointer to a record.
template <class T>
class ChanceTable {
public:
    ChanceTable() = default;
    ChanceTable(std::initializer_list<std::pair<T, int>> itemsWithChances) {
        for (const auto& [id, chance] : itemsWithChances) AddItem(id, chance);
    }

    /// Ignores a chance of 0 or less. An item that is already there gains the weight and keeps its place.
    void AddItem(T id, int chance) {
        if (chance <= 0) return;
        total += chance;
        if (const auto row = std::ranges::find(table, id, &ChanceValue<T>::id); row != table.end()) {
            row->chance += chance;
        } else {
            table.push_back({chance, std::move(id)});
        }
    }

    /// Zero or null from an empty table.
    T GetRandomItem() const { return table.empty() ? T{} : GetItem(engine::Random::Range(0, total)); }

    /// The item whose band of weight contains `no`; zero or null when none does.
    T GetItem(int no) const {
        int sum = 0;
        for (const auto& row : table) {
            sum += row.chance;
            if (sum > no) return row.id;
        }
        return T{};
    }

    void ClearTable() {
        table.clear();
        total = 0;
    }

    int Count() const { return static_cast<int>(table.size()); }
    int Total() const { return total; }
    const std::vector<ChanceValue<T>>& Rows() const { return table; }

private:
    std::vector<ChanceValue<T>> table;
    int total = 0;
};

}  // namespace game
