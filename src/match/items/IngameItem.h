#pragma once

#include <string>

#include "core/IngameObject.h"
#include "engine/navigation/NavMesh.h"

namespace game {

/// A pick-up that lies in the room. It comes from a pool; whoever takes it pays it out and calls `Deactive`.
class IngameItem : public IngameObject {
public:
    static void Describe(Fields<IngameItem>& fields);

    IngameItem() { m_IngameType = IngameType::ITEM; }

    using IngameObject::BattleCry;
    void BattleCry() override { RegisterInScene(); }
    void Deactive();

    /// The worth of a piece of gold, food or gadium.
    virtual BigNumber GetAmount() const { return 0; }
    /// A magnet has caught it.
    virtual void Absorb(Ref<Object> /*target*/) {}

    IngameItemType GetItemType() const { return m_ItemType; }
    int GetValue() const { return m_Value; }
    void SetValue(int value) { m_Value = value; }
    int GetValue2() const { return m_Value2; }
    void SetValue2(int value) { m_Value2 = value; }
    void SetOwnerName(std::string_view name) { m_OwnerName = name; }
    bool WalkCouriercanPick() const { return walkCouriercanPick; }

    IngameItemType m_ItemType = IngameItemType::HEALTH;
    int m_Value = 0;          ///< Percent of health, in-match levels, a `RecipeType` or an equipment id.
    int m_Value2 = 0;         ///< A recipe's `CharacterType`, or the `EquipmentType`.
    std::string m_OwnerName;  ///< Of the enemy that dropped it.
    bool walkCouriercanPick = true;
    /// Where it lies on the navigation mesh, for the walking courier's path test.
    engine::NavSpot m_NavSpot;
};

class HealthBooster : public IngameItem {};
class PowerBooster : public IngameItem {};
class AttackBooster : public IngameItem {};
class EnergyBooster : public IngameItem {};

/// A weapon, helmet, armour or wing.
class IngameEquipItem : public IngameItem {
public:
    void InitEquipment(int id, int eq) {
        m_Value = id;
        m_Value2 = eq;
    }
};

}  // namespace game
