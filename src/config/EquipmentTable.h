#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "config/EquipmentConfigData.h"
#include "core/GameEnums.h"

namespace game {

/// How much of the equipment can drop, so that a new player finds only what their heroes can wear.
enum class DropGate { Under10, Under20, Open };

/// All definitions of one kind of equipment, and the pools that random picks draw from, each in load order.
template <class Config>
class EquipmentTable {
public:
    using Pool = std::vector<const Config*>;

    /// `what` names one item in errors: "helmet".
    explicit EquipmentTable(std::string_view what) : m_What(what) {}

    /// Throws for an id that is taken. One that only another hero has still joins its own hero's pool.
    void Add(Config config, bool isActive = true);

    const Config* Find(int id) const;
    /// Throws `std::out_of_range` for a missing id.
    const Config& At(int id) const;

    const Pool& All() const { return m_All; }
    /// These two are empty for anyone but the four heroes. "Active" items are those that can be obtained.
    Pool OfHero(CharacterType hero) const;
    Pool ActiveOfHero(CharacterType hero) const;
    Pool Dropping(DropGate gate) const;

    /// A uniform draw among the pool's items of that rarity. Throws `std::out_of_range` when there is none.
    const Config& Pick(const Pool& pool, Rarity rarity) const;

private:
    std::string_view m_What;
    std::deque<Config> m_Records;
    Pool m_All;
    Pool m_OfHeroes;
    Pool m_Active;
};

extern template class EquipmentTable<WeaponConfigData>;
extern template class EquipmentTable<HelmetConfigData>;
extern template class EquipmentTable<ArmorConfigData>;
extern template class EquipmentTable<WingConfigData>;

}  // namespace game
