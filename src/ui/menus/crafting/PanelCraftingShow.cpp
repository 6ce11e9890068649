/*
 * Plays out crafting on screen: it fills the recipe chooser, runs the forging animation and
 * presents the new item with its stats. `Craft2`, `SetupNewItem` and `UpdateStats` are routines
 * that each start the next one without waiting for it. `m_Reward` must be set before
 * `SetupNewItem` reads it for the glow, the tile and the stats. `Blocker` goes up at the start of
 * `Craft2` and comes down at the end of `UpdateStats`.
 */
#include "config/GameData.h"
#include "core/GameTypes.h"
#include "core/SpriteManager.h"
#include "core/StatType.h"
#include "engine/scene/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/crafting/CraftingSlots.h"
#include "ui/menus/crafting/PanelCrafting.h"
#include "ui/menus/crafting/UIItemRecipe.h"
#include "ui/menus/widgets/UIStat.h"

namespace game {
namespace {

using engine::Seconds;
using engine::Tween;

constexpr float kChoiceStartScale = 1.5f;
constexpr float kChoiceTime = 0.5f;
constexpr float kWarmUpTime = 1;
constexpr float kRecipeShrinkTime = 0.5f;
// Starts together with the recipe's shrinking, so the forge ends 1 + 2.25 = 3.25 seconds into
// `Craft2` and the result opens 0.25 seconds later.
constexpr float kForgeTime = 2.25f;
constexpr float kResultDelay = 0.25f;
constexpr float kRevealTime = 1.5f;
constexpr float kStatsDelay = 0.1f;
constexpr float kStatInterval = 0.25f;

/// From common to legend.
constexpr std::array kGlows{Color::FromBytes(177, 198, 199, 100), Color::FromBytes(67, 250, 255, 100),
                            Color::FromBytes(138, 43, 226, 100), Color::FromBytes(255, 189, 54, 100)};

// A weapon gives two stats, other equipment one. What is not a weapon must be an outfit, as the
// cast to a reference throws `std::bad_cast` otherwise.
std::vector<StatConfig> MainStatsOf(const EquipmentItemData& item) {
    const EquipmentConfigData* config = GameData::Instance()->GetEquipmentConfigData(item.did, item.dvt);
    if (const auto* weapon = dynamic_cast<const WeaponConfigData*>(config)) {
        return {{StatType::ATK, weapon->GetBaseAttackDamage(item.lv)},
                {StatType::RATE_OF_FIRE, weapon->GetAttackSpeed(item.lv)}};
    }
    return {{StatType::HP, static_cast<float>(dynamic_cast<const OutfitConfigData&>(*config).GetBaseHP(item.lv))}};
}

}  // namespace

void PanelCrafting::ActivePanelChooseRecipe() {
    while (m_RecipeContent->ChildCount() > 0) m_RecipeContent->ChildAt(0).DestroyNow();
    m_PanelChooseRecipe->SetActive(true);
    // `CloseChooser` only hides the panel, so an earlier filling may still be under way. Left
    // running, it would add its remaining tiles to the new ones.
    StopRoutine(m_ChooserRoutine);
    m_ChooserRoutine = StartRoutine(ShowRecipe());
}

void PanelCrafting::CloseChooser() { m_PanelChooseRecipe->SetActive(false); }

Routine PanelCrafting::ShowRecipe() {
    static constexpr std::array kKinds{RecipeType::Weapon, RecipeType::Armor, RecipeType::Helmet, RecipeType::Wing};
    for (const RecipeType kind : kKinds) {
        CreateSpriteByItem(
            {kind, CharacterType::ALL, ProfileManager::MyProfile().GetRecipeAmount(kind, CharacterType::ALL)});
        // One tile a frame, so the four pop in one after another.
        co_await engine::NextFrame();
    }
}

void PanelCrafting::CreateSpriteByItem(const Recipe& recipe) {
    const Ref<Object> tile = engine::Instantiate(m_ItemRecipe, m_RecipeContent);
    tile->GetComponent<UIItemRecipe>()->Setup(recipe, [this](Recipe chosen) { OnSelectRecipe(chosen); });
    tile->SetLocalScale(kChoiceStartScale);
    Tween::Scale(tile, 1, kChoiceTime).Eased(engine::Ease::OutBack);
    const auto group = tile->GetComponent<engine::CanvasGroup>();
    group->SetColor(engine::kWhite.WithAlpha(0));
    Tween::Fade(group, 1, kChoiceTime);
}

Routine PanelCrafting::Craft2() {
    Blocker->SetActive(true);
    isLockDownAll = true;
    CraftAnim->SetBool("PlayCraft", true);
    co_await Seconds(kWarmUpTime);
    Tween::Scale(m_RecipeSlot->GetObject(), 0, kRecipeShrinkTime);
    co_await Seconds(kForgeTime);
    // Not awaited: the rest of this routine runs while the result is still waiting out its delay.
    // `isLockDownAll` is therefore cleared long before `Blocker` is.
    StartRoutine(SetupNewItem());
    CraftAnim->SetBool("PlayCraft", false);
    UpdateCraftingUI();
    isLockDownAll = false;
}

Routine PanelCrafting::SetupNewItem() {
    co_await Seconds(kResultDelay);
    for (const auto& row : m_UIStats) row->SetActive(false);
    // Rarities count from 1: 1 takes the first glow and 4 the last. Others make `at` throw.
    const Color glow = kGlows.at(static_cast<int>(m_Reward->GetRarity()) - 1);
    Light1->SetColor(glow);
    Light2->SetColor(glow);
    ButtonComplete->SetActive(false);
    ObjectComplete->SetActive(true);
    const auto tile = ObjectComplete->GetComponentInChildren<UIItemCraftAndSlot>();
    tile->Hold(m_Reward);
    co_await tile->Reveal(type);
    co_await Seconds(kRevealTime);
    LoadStatsConfig();
    // Undoes the shrinking to 0 in `Craft2`; without it the recipe would stay invisible.
    m_RecipeSlot->GetObject().SetLocalScale(1);
}

void PanelCrafting::LoadStatsConfig() { StartRoutine(UpdateStats(MainStatsOf(*m_Reward))); }

// Takes the stats by value, since the routine outlives the call that started it and a reference to
// the temporary would dangle.
Routine PanelCrafting::UpdateStats(std::vector<StatConfig> stats) {
    co_await Seconds(kStatsDelay);
    for (size_t i = 0; i < m_UIStats.size(); ++i) {
        co_await Seconds(kStatInterval);
        // A row without a stat stays hidden but has used up its interval, so the button's delay
        // depends on the number of rows, not of stats. With four rows it is 0.1 + 4 × 0.25 + 0.25
        // = 1.35 seconds.
        if (i >= stats.size()) continue;
        m_UIStats[i]->SetActive(true);
        StartRoutine(
            m_UIStats[i]->SetupCouroutine(stats[i].value, SpriteManager::Instance()->GetStatSprite(stats[i].statType)));
    }
    co_await Seconds(kStatInterval);
    ButtonComplete->SetActive(true);
    Blocker->SetActive(false);
}

}  // namespace game
