#pragma once

#include <memory>
#include <vector>

#include "config/StatConfig.h"
#include "core/BigNumber.h"
#include "core/GameTypes.h"
#include "core/TutorialType.h"
#include "core/UICanvas.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class Image;
class ParticleEmitter;
class Text;
}  // namespace engine

namespace game {

class EquipmentItemData;
class UIItem;
class UIPanelAbility;
class UIPanelGear;
class UIProgressBar;
class UIStat;
struct EquipmentConfigData;

/// One piece of equipment in full. An owned one can be upgraded, equipped and fused from here.
class PopupItemDetails : public UICanvas {
public:
    static void Describe(Fields<PopupItemDetails>& fields);

    /// `useButton` offers to equip it, if that hero can wear it.
    void Setup(int inventoryID, CharacterType selectedCharacter, bool useButton);
    /// The catalogue's view: as it comes new, and with no actions.
    void SetupShowItem(int itemID, EquipmentType equipmentType);

    void OnUpgrade();
    void OnUsingItem();
    void OnOpenFuse();
    void OnClose() override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;

    /// False in the catalogue's view, and once the item is gone.
    bool IsOwned() const;
    void Take(std::shared_ptr<EquipmentItemData> item);
    void ShowHeading();
    void ShowUseButton(bool useButton);
    void SetupUpgrade(int inventoryID, bool useButton);
    void SetupSpecialAbility();
    void UpdateEquipmentInfo();
    void UpdateUpgradeStatus();
    void ShowCatalogueStatus();
    void UpdateStats();
    void UpdateStats(const std::vector<StatConfig>& stats);
    /// Counts up to them.
    void UpdateStats2(const std::vector<StatConfig>& stats);
    Routine HintSoon(TutorialType hint);

    Ref<UIItem> m_UIItem;
    Ref<engine::Text> m_TextItemName, m_TextRarity, m_TextClassName, m_TextPrice, m_TextRequireHeroLevel;
    Ref<engine::Text> m_TextSpecAbilityName, m_TextSpecAbilityDes;
    Ref<engine::Image> m_ImageBG, m_ImageRarity, m_ImageSpecialAbility;
    std::vector<engine::Sprite> m_BGSprites, m_RaritySprites;  ///< From common to legend.
    Ref<UIProgressBar> m_UILevelProgress;
    std::vector<Ref<UIStat>> m_UIStats;
    Ref<UIPanelAbility> m_UIPanelAbility;
    Ref<UIPanelGear> m_UIPanelGear;
    Ref<engine::Button> m_ButtonUpgrade, m_ButtonUse, m_ButtonFuse;
    Ref<Object> m_PanelActions, m_PanelMax, m_PanelRequiredHeroLevel, m_PanelSpecialAbility;
    Ref<engine::Animator> m_LevelUpFx;
    Ref<engine::ParticleEmitter> m_EffectLevelUp;

    std::shared_ptr<EquipmentItemData> m_EquipItemData;  ///< Null in the catalogue's view.
    const EquipmentConfigData* m_DataConfig = nullptr;
    int m_InventoryID = -1;
    int m_ItemConfigID = 0;
    EquipmentType m_EquipmentType = EquipmentType::WEAPON;
    CharacterType m_CharacterType = CharacterType::NONE;  ///< The hero whom it was opened for.
    int m_Level = 1;
    int m_Rank = 1;
    std::vector<StatConfig> m_CurrentStat;
    BigNumber m_UpgradePrice;
    bool hasUseButton = false;
    bool IsNeedToUpdateUI = false;
};

}  // namespace game
