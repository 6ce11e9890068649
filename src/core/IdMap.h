#pragma once

#include <algorithm>
#include <vector>

namespace game {

/// Values by an id that is not negative, visited in a reproducible order: that of insertion, except that a new entry
/// takes the place freed last. Once it has grown it allocates nothing, and for a room's few hundred entities a scan of
/// the packed ids is as quick as hashing.
template <class Value>
class IdMap {
public:
    const Value* Find(int id) const {
        const size_t place = PlaceOf(id);
        return place < m_Ids.size() ? &m_Values[place] : nullptr;
    }

    void Put(int id, const Value& value) {
        size_t place = PlaceOf(id);
        if (place == m_Ids.size()) place = TakePlace();
        m_Ids[place] = id;
        m_Values[place] = value;
    }

    void Remove(int id) {
        const size_t place = PlaceOf(id);
        if (place == m_Ids.size()) return;
        m_Ids[place] = kFree;
        m_FreePlaces.push_back(place);
    }

    void Clear() {
        m_Ids.clear();
        m_Values.clear();
        m_FreePlaces.clear();
    }

    /// The visitor must not change the map.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (size_t place = 0; place < m_Ids.size(); ++place) {
            if (m_Ids[place] != kFree) visit(m_Values[place]);
        }
    }

private:
    static constexpr int kFree = -1;

    size_t PlaceOf(int id) const { return id == kFree ? m_Ids.size() : std::ranges::find(m_Ids, id) - m_Ids.begin(); }

    size_t TakePlace() {
        if (m_FreePlaces.empty()) {
            m_Ids.emplace_back();
            m_Values.emplace_back();
            return m_Ids.size() - 1;
        }
        const size_t place = m_FreePlaces.back();
        m_FreePlaces.pop_back();
        return place;
    }

    std::vector<int> m_Ids;
    std::vector<Value> m_Values;
    std::vector<size_t> m_FreePlaces;
};

}  // namespace game
