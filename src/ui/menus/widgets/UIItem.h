#pragma once

#include <functional>
#include <vector>

#include "core/Engine.h"
#include "core/GameEnums.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class EquipmentItemData;
struct EquipmentConfigData;

/// The tile of a piece of equipment: its picture on the frame of its rarity, with its level, stars and hero.
class UIItem : public Component, public engine::HoverHandler {
public:
    static constexpr int kUnowned = -1;

    static void Describe(Fields<UIItem>& fields);

    void Setup(int inventoryID, int deviceID, EquipmentType equipmentType, Rarity rarity, CharacterType characterType,
               int level, int rank);
    void Setup(const EquipmentItemData& item);
    /// As the item comes new: at level 1 and rank 1.
    void SetupUnowned(const EquipmentConfigData& config);
    /// The newest star spins in.
    void SetupOnFuse(int inventoryID, int deviceID, EquipmentType equipmentType, Rarity rarity,
                     CharacterType characterType, int level, int rank);
    void UpdateImage();
    void ClearLevelText();

    /// One that is not active lies under a grey cover.
    void ActiveItem(bool isActive);
    void SetSelect(bool isSelect) { ShowIfPresent(m_SelectedTick, isSelect); }
    void ActiveFlashImage(bool isActive) { ShowIfPresent(m_FlashImage, isActive); }
    /// A tile that is scrolled out of view keeps its place, but draws nothing.
    void ShowContent(bool isShow) { m_ContentParent->SetActive(isShow); }
    virtual void OnClick();
    void DoHoverDefault();

    int m_InventoryID = kUnowned;
    int m_DeviceID = 0;
    int m_Rank = 0;
    int m_Level = 0;
    EquipmentType m_EquipmentType{};    ///< WEAPON.
    Rarity m_Rarity{1};                 ///< COMMON.
    CharacterType m_CharacterType{-1};  ///< ALL.
    std::function<void()> m_OnClickCallback;
    bool IsActive = true;

protected:
    static void ShowIfPresent(Ref<Object> part, bool isShown);

    Ref<engine::Image> m_ImageItem, m_ImageRarity, m_ImageHeroIcon;
    Ref<engine::Text> m_TextID, m_TextLevel;
    Ref<Object> m_PanelStar;
    std::vector<Ref<Object>> m_Stars;
    std::vector<engine::Sprite> m_RaritySprites;  ///< From common to legend.

private:
    void WhenPointerLeft(const engine::PointerEvent&) override;
    void Fill(int inventoryID, int deviceID, EquipmentType equipmentType, Rarity rarity, CharacterType characterType,
              int level, int rank);

    Ref<Object> m_SelectedTick, m_PanelDeactive, m_ContentParent, m_FlashImage;
};

}  // namespace game
