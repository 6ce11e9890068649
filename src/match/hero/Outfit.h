/*
 * Extends the plain worn item by hit points and shield. Init takes both from the item's data and
 * the getters return those stored values, so a later change in the data shows only after another
 * Init.
 */
#pragma once

#include <vector>

#include "core/BigNumber.h"
#include "match/hero/EquipmentItem.h"

namespace game {

/// A worn piece that adds hit points and shield to the hero.
class Outfit : public EquipmentItem {
public:
    void Init(int id, int level, int rank, Ref<Creature> owner,
              std::shared_ptr<const EquipmentItemData> equipmentItemData) override;

    BigNumber HP() const { return m_HP; }
    BigNumber ShieldPoint() const { return m_ShieldPoint; }

private:
    BigNumber m_HP;
    BigNumber m_ShieldPoint;
};

// Adds no behaviour, but as a type of its own it can be registered as a separate component.
class Helmet : public Outfit {};

class Armor : public Outfit {};

class Wing : public Outfit {
public:
    static void Describe(Fields<Wing>& fields);

    void ShowEffect(bool isShow);

private:
    std::vector<Ref<Object>> m_WingFxes;
};

}  // namespace game
