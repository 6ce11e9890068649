#pragma once

#include <array>
#include <memory>
#include <vector>

#include "config/Recipe.h"
#include "config/StatConfig.h"
#include "core/BigNumber.h"
#include "core/GameTypes.h"
#include "core/UITab.h"
#include "engine/scene/Ease.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class CraftingSlot;
class EquipmentItemData;
class UIItemCraftAndSlot;
class UIItemRecipe;
class UIPanelItemCraftList;
class UIStat;

/// The main menu's page on which four spare items, a recipe and a fee become one new item. The rarer and higher-ranked
/// the four, the better the odds and the higher the fee.
class PanelCrafting : public UITab {
public:
    static void Describe(Fields<PanelCrafting>& fields);

    void Setup() override;
    void UpdateCraftingUI();
    /// Empties the slots. Only the recipe's kind and hero count: its amount is the profile's.
    void OnSelectRecipe(Recipe recipe);
    const Recipe& CurrentRecipe() const { return m_CurrentRecipe; }
    bool IsNumberSlotFull() const { return m_UIItemSlotList.size() >= m_MaximumSlot; }
    static bool IsAvailableRecipe(EquipmentType) { return true; }
    void Craft();

private:
    using Items = std::vector<std::shared_ptr<EquipmentItemData>>;
    static constexpr size_t m_MaximumSlot = 4;

    void WhenStarted() override;

    // Choosing and crafting (PanelCrafting.cpp).
    void UpdateInventory();
    void SetupRecipeSlot();
    void OnSelectItem(UIItemCraftAndSlot& tile);
    void OnDesectItem(const UIItemCraftAndSlot& tile);
    Ref<CraftingSlot> GetFreeCraftingSlot() const;
    void ResetSlot();
    Items GetListItemSelected() const;
    void CalculateCraftingFee();
    void UpdateDropRateStatus();
    static void Refuse(int textID);
    static void OnConfirmYes();

    // The chooser and the presentation (PanelCraftingShow.cpp).
    void ActivePanelChooseRecipe();
    void CloseChooser();
    Routine ShowRecipe();
    void CreateSpriteByItem(const Recipe& recipe);
    Routine Craft2();
    Routine SetupNewItem();
    void LoadStatsConfig();
    Routine UpdateStats(std::vector<StatConfig> stats);
    void CloseResult() { ObjectComplete->SetActive(false); }

    Ref<engine::Animator> CraftAnim;
    std::vector<Ref<CraftingSlot>> m_SlotsPhysic;
    std::vector<Ref<UIStat>> m_UIStats;
    Ref<UIPanelItemCraftList> m_UIPanelItemCraftList;
    Ref<engine::Button> m_ButtonCraft;
    Ref<engine::Text> m_CommonRate, m_RareRate, m_EpicRate, m_LegendRate, m_CraftingFee, m_TextUnlockRequire;
    Ref<Object> ObjectComplete, ButtonComplete, m_PanelChooseRecipe, m_PanelCraftingFee, m_RecipeContent, Blocker, Lock;
    Template m_ItemRecipe;
    Ref<UIItemRecipe> m_RecipeSlot;
    Ref<engine::Image> Light1, Light2;
    engine::Ease type = engine::Ease::InOutSine;  ///< Of the result's growth.

    std::vector<Ref<UIItemCraftAndSlot>> m_UIItemSlotList;  ///< The list's tiles that have been placed.
    Recipe m_CurrentRecipe{RecipeType::Weapon, CharacterType::ALL};
    BigNumber craftingFee;
    std::array<float, 4> m_rates{};  ///< Percent, `COMMON` first.
    std::shared_ptr<EquipmentItemData> m_Reward;
    bool isLockDownAll = false;
    engine::RoutineHandle m_ChooserRoutine;
};

}  // namespace game
