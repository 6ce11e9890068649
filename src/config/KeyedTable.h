#pragma once

#include <deque>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace game {

namespace detail {
[[noreturn]] void ThrowDuplicateKey(std::string_view table, int key);
[[noreturn]] void ThrowMissingKey(std::string_view table, int key);
}  // namespace detail

/// Records by key. They keep their address, and the order in which they were added, because random picks walk them.
template <class Record, class Key = int>
class KeyedTable {
public:
    /// `what` names one record in errors: "helmet".
    explicit KeyedTable(std::string_view what) : m_What(what) {}
    KeyedTable(const KeyedTable&) = delete;
    KeyedTable& operator=(const KeyedTable&) = delete;

    /// Throws when the key is taken: the first record wins.
    void Add(Key key, Record record) {
        const auto [place, isNew] = m_Index.try_emplace(key);
        if (!isNew) detail::ThrowDuplicateKey(m_What, static_cast<int>(key));
        place->second = &m_Records.emplace_back(std::move(record));
    }

    /// Replaces a record where it stands.
    void Set(Key key, Record record) {
        if (const auto place = m_Index.find(key); place != m_Index.end()) {
            *place->second = std::move(record);
        } else {
            Add(key, std::move(record));
        }
    }

    const Record* Find(Key key) const {
        const auto place = m_Index.find(key);
        return place != m_Index.end() ? place->second : nullptr;
    }

    /// Throws `std::out_of_range` for a missing key.
    const Record& At(Key key) const {
        const Record* record = Find(key);
        if (!record) detail::ThrowMissingKey(m_What, static_cast<int>(key));
        return *record;
    }

    auto begin() const { return m_Records.begin(); }
    auto end() const { return m_Records.end(); }
    size_t size() const { return m_Records.size(); }

private:
    std::string_view m_What;
    std::deque<Record> m_Records;
    std::unordered_map<Key, Record*> m_Index;
};

}  // namespace game
