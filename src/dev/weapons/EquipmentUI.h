#pragma once

#include <memory>
#include <vector>

#include "core/Engine.h"

namespace engine {
class RectTransform;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class CraftingUI;
class FusingUI;
class UI_Images;
class UIItemInventory;
class WeaponData;
class WeaponSlot;

/// The older equipment screen: a row with a slot for each kind of weapon that Hank owns, and under it his copies of the
/// selected one, to level up or to fuse.
class EquipmentUI : public Component {
public:
    static void Describe(Fields<EquipmentUI>& fields);

    void RefreshUI();
    void ChangeWeaponInSlot(const UIItemInventory& tile);
    void SnapLeft() { SnapToSlot(Slot - 1); }
    void SnapRight() { SnapToSlot(Slot + 1); }
    void UpgradeWeapon();
    void AddRV();
    void ShowFusePanel();
    /// Uses up the copies that were tapped, except the one in the slot and any that a hero carries.
    void FuseWeapons();
    static void RankUpCheck(WeaponData& weapon);

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void EachFrame() override;

    void LoadWeapons();
    void AddWeaponToSameSlot(int did);
    void InstantiateLocked();
    WeaponSlot& AddSlot(Template original);
    void Fill(WeaponSlot& slot, WeaponData& weapon) const;
    void ShowWeaponInv();
    void SnapToSlot(int slot);
    void SnapToH(const Object& target);
    WeaponSlot& SelectedSlot() const { return *WeaponSlots.at(Slot); }
    /// Null in a locked slot.
    std::shared_ptr<WeaponData> SelectedWeapon() const;

    Ref<engine::ScrollView> scrollRect;
    Ref<engine::RectTransform> contentPanel;
    Ref<engine::Text> WeaponName;
    Ref<Object> FusingPanel, WeaponInvChild;
    Template m_WeaponSlot, LockedSlot, TempInventoryPrefab;
    Ref<UI_Images> ui_Images;
    Ref<FusingUI> FUI;
    Ref<CraftingUI> CUI;
    std::vector<Ref<Object>> Stars;

    std::vector<Ref<WeaponSlot>> WeaponSlots;
    std::vector<int> WeaponIDs;  ///< The configuration id of each slot that is not locked.
    std::vector<Ref<UIItemInventory>> GOWeaponSlots;
    Ref<Object> Target;
    int Slot = 0;
    float timer = 0;  ///< Seconds since the selection moved.
    bool firstload = true;
};

/// The beginning of a successor to `EquipmentUI`. It does nothing.
class EquipmentUINew : public Component {};

}  // namespace game
