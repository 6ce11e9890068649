#pragma once

#include <memory>

#include "core/Engine.h"
#include "core/GameEnums.h"

namespace game {

class Creature;
class EquipmentItemData;

/// A weapon, helmet, armour or wing as it is worn in a level.
class EquipmentItem : public Component {
public:
    static void Describe(Fields<EquipmentItem>& fields);

    /// Sub-weapons and the drones' weapons stand for no owned item.
    virtual void Init(int id, int level, int rank, Ref<Creature> owner,
                      std::shared_ptr<const EquipmentItemData> equipmentItemData) {
        m_DeviceID = id;
        m_Level = level;
        m_Rank = rank;
        m_Owner = owner;
        m_EquipmentItemData = std::move(equipmentItemData);
    }

    int Level() const { return m_Level; }
    Ref<Creature> Owner() const { return m_Owner; }

    int m_DeviceID = 0;  ///< On a template, the id of its table row.
    EquipmentType m_EquipmentType{};
    CharacterType m_CharacterType{};

protected:
    int m_Level = 0;
    int m_Rank = 0;
    std::shared_ptr<const EquipmentItemData> m_EquipmentItemData;
    Ref<Creature> m_Owner;
};

}  // namespace game
