/*
 * Keeps a list of pick-ups behind one shared instance, which is set on creation. Callers add and
 * remove entries themselves, and the list does not filter duplicates.
 */
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "match/items/IngameItem.h"

namespace game {

/// A list of pick-ups that outlives scene changes. Matches use `IngameEntityManager` instead.
class ItemManager : public Component {
public:
    static Ref<ItemManager> Instance() { return m_Instance; }

    const std::vector<Ref<IngameItem>>& IngameActiveItems() const { return m_IngameActiveItems; }
    void AddActiveItem(Ref<IngameItem> item) { m_IngameActiveItems.push_back(item); }
    void RemoveActiveItem(Ref<IngameItem> item) {
        // Only the first match is erased, so an item added twice stays listed once. An item that
        // is not listed is ignored.
        const auto found = std::ranges::find(m_IngameActiveItems, item);
        if (found != m_IngameActiveItems.end()) m_IngameActiveItems.erase(found);
    }

private:
    void WhenCreated() override { TakeOver(m_Instance, *this); }

    static inline Ref<ItemManager> m_Instance;

    std::vector<Ref<IngameItem>> m_IngameActiveItems;
};

}  // namespace game
