#pragma once

#include <algorithm>
#include <vector>

namespace game {

/// Values by id, visited in a reproducible order: that of insertion, except that a new entry takes the place freed
/// last. Once it has grown it allocates nothing.
template <class Value>
class IdMap {
public:
    const Value* Find(int id) const {
        const auto key = LowerBound(id);
        return Matches(key, id) ? &m_Places[key->place].value : nullptr;
    }

    void Put(int id, const Value& value) {
        auto key = LowerBound(id);
        if (!Matches(key, id)) key = m_Keys.insert(key, {id, TakePlace()});
        m_Places[key->place].value = value;
        m_Places[key->place].isUsed = true;
    }

    void Remove(int id) {
        const auto key = LowerBound(id);
        if (!Matches(key, id)) return;
        m_Places[key->place].isUsed = false;
        m_FreePlaces.push_back(key->place);
        m_Keys.erase(key);
    }

    void Clear() {
        m_Keys.clear();
        m_Places.clear();
        m_FreePlaces.clear();
    }

    /// The visitor must not change the map.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (const Place& place : m_Places) {
            if (place.isUsed) visit(place.value);
        }
    }

private:
    struct Key {
        int id;
        size_t place;
    };
    struct Place {
        Value value;
        bool isUsed = false;
    };
    using KeyIterator = typename std::vector<Key>::const_iterator;

    KeyIterator LowerBound(int id) const { return std::ranges::lower_bound(m_Keys, id, {}, &Key::id); }
    bool Matches(KeyIterator key, int id) const { return key != m_Keys.end() && key->id == id; }

    size_t TakePlace() {
        if (m_FreePlaces.empty()) {
            m_Places.emplace_back();
            return m_Places.size() - 1;
        }
        const size_t place = m_FreePlaces.back();
        m_FreePlaces.pop_back();
        return place;
    }

    std::vector<Key> m_Keys;  ///< By id. Ids rise, so a new one goes on the end.
    std::vector<Place> m_Places;
    std::vector<size_t> m_FreePlaces;
};

}  // namespace game
