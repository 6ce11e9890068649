/*
 * Stores the definitions of one kind of equipment and filters them into pools for lookups and
 * random draws. Add puts each record into the deque and its address into up to three lists; the
 * other methods only read those lists. Pools returned by value hold pointers into the table, so
 * they must not outlive it.
 */
#include "config/EquipmentTable.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "config/KeyedTable.h"
#include "core/GameTypes.h"
#include "engine/base/Random.h"

namespace game {
namespace {

template <class Pool, class Test>
Pool Where(const Pool& pool, Test test) {
    Pool kept;
    std::ranges::copy_if(pool, std::back_inserter(kept), test);
    return kept;
}

// The range check makes the result empty for NONE or any other value outside the four heroes, even
// if an item carries that same value.
template <class Pool>
Pool WornBy(const Pool& pool, CharacterType hero) {
    const bool isHero = hero >= CharacterType::LARZ && hero <= CharacterType::ADA;
    return Where(pool, [&](const auto* item) { return isHero && item->characterType == hero; });
}

template <class Pool>
typename Pool::value_type WithID(const Pool& pool, int id) {
    const auto found = std::ranges::find(pool, id, &EquipmentConfigData::id);
    return found != pool.end() ? *found : nullptr;
}

// Wings pass at every gate. Otherwise Under10 lets through only Larz's items, Under20 adds Hank's,
// and Open admits everyone's.
bool PassesGate(const EquipmentConfigData& item, DropGate gate) {
    if (gate == DropGate::Open || item.equipmentType == EquipmentType::WING) return true;
    return item.characterType == CharacterType::LARZ ||
           (item.characterType == CharacterType::HANK && gate == DropGate::Under20);
}

}  // namespace

template <class Config>
void EquipmentTable<Config>::Add(Config config, bool isActive) {
    // A deque does not move its elements when it grows at the end, so the addresses kept in the
    // lists stay valid.
    const Config& item = m_Records.emplace_back(std::move(config));
    // The id is checked twice, and the order matters. A repeat within one hero is refused before
    // it joins any list, while an id that only another hero has is refused after joining
    // m_OfHeroes, so OfHero can still return it though Find gives the earlier item.
    if (WithID(OfHero(item.characterType), item.id)) detail::ThrowDuplicateKey(m_What, item.id);
    m_OfHeroes.push_back(&item);
    if (Find(item.id)) detail::ThrowDuplicateKey(m_What, item.id);
    m_All.push_back(&item);
    // Ada cannot be unlocked yet, so nothing of hers is handed out.
    if (isActive && item.characterType != CharacterType::ADA) m_Active.push_back(&item);
}

template <class Config>
const Config* EquipmentTable<Config>::Find(int id) const {
    return WithID(m_All, id);
}

template <class Config>
const Config& EquipmentTable<Config>::At(int id) const {
    const Config* item = Find(id);
    if (!item) detail::ThrowMissingKey(m_What, id);
    return *item;
}

template <class Config>
auto EquipmentTable<Config>::OfHero(CharacterType hero) const -> Pool {
    return WornBy(m_OfHeroes, hero);
}

template <class Config>
auto EquipmentTable<Config>::ActiveOfHero(CharacterType hero) const -> Pool {
    return WornBy(m_Active, hero);
}

template <class Config>
auto EquipmentTable<Config>::Dropping(DropGate gate) const -> Pool {
    return Where(m_Active, [gate](const Config* item) { return PassesGate(*item, gate); });
}

template <class Config>
const Config& EquipmentTable<Config>::Pick(const Pool& pool, Rarity rarity) const {
    // Filtering by rarity first gives every match the same chance, and the empty case is caught
    // before the draw.
    const Pool candidates = Where(pool, [rarity](const Config* item) { return item->rarity == rarity; });
    if (candidates.empty()) {
        throw std::out_of_range(fmt::format("there is no {} {} to draw", engine::EnumName(rarity), m_What));
    }
    return *engine::Random::Pick(candidates);
}

// The templates are defined in this source file, so a new kind of equipment needs a line here and
// a matching extern line in the header.
template class EquipmentTable<WeaponConfigData>;
template class EquipmentTable<HelmetConfigData>;
template class EquipmentTable<ArmorConfigData>;
template class EquipmentTable<WingConfigData>;

}  // namespace game
