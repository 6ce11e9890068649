/*
 * Binds a pick-up's kind and values to field names, and takes it out of the scene before handing
 * it back to the pool.
 */
#include "match/items/IngameItem.h"

#include "core/PrefabManager.h"

namespace game {

void IngameItem::Describe(Fields<IngameItem>& fields) {
    fields.Inherit<IngameObject>();
    fields("m_ItemType", &IngameItem::m_ItemType);
    fields("m_Value", &IngameItem::m_Value);
    fields("m_Value2", &IngameItem::m_Value2);
}

void IngameItem::Deactive() {
    UnregisterInScene();
    PrefabManager::Instance()->DespawnPool(&GetObject());
}

}  // namespace game
