/*
 * Copies a worn piece's hit points and shield out of its item data, and switches a wing's effects
 * on or off.
 */
#include "match/hero/Outfit.h"

#include "match/combat/Creature.h"
#include "profile/EquipmentItemData.h"

namespace game {

void Outfit::Init(int id, int level, int rank, Ref<Creature> owner,
                  std::shared_ptr<const EquipmentItemData> equipmentItemData) {
    // Has to come first: it moves the data into m_EquipmentItemData, which the next lines read, so
    // the data must not be null.
    EquipmentItem::Init(id, level, rank, owner, std::move(equipmentItemData));
    m_HP = m_EquipmentItemData->GetHP();
    m_ShieldPoint = m_EquipmentItemData->GetShieldPoint();
}

void Wing::Describe(Fields<Wing>& fields) {
    fields.Inherit<EquipmentItem>();
    fields("m_WingFxes", &Wing::m_WingFxes);
}

void Wing::ShowEffect(bool isShow) {
    for (const auto& effect : m_WingFxes) effect->SetActive(isShow);
}

}  // namespace game
