/*
 * Binds the device id, kind and hero of a worn item to field names, so that a template can carry
 * them.
 */
#include "match/hero/EquipmentItem.h"

#include "core/GameTypes.h"

namespace game {

void EquipmentItem::Describe(Fields<EquipmentItem>& fields) {
    fields("m_DeviceID", &EquipmentItem::m_DeviceID);
    fields("m_EquipmentType", &EquipmentItem::m_EquipmentType);
    fields("m_CharacterType", &EquipmentItem::m_CharacterType);
}

}  // namespace game
