/*
 * Turns an item that the hero has touched into its reward. PickUpItem chooses by the item's type,
 * hands the values to the matching Earn, Add or level method, shows an effect for some types, and
 * ends with the sound. A gear goes further: it is recorded with the match, shown on the panel if
 * there is one, and then applied through OnAddGear.
 */
#include "config/ItemPackage.h"
#include "core/GUIManager.h"
#include "core/SoundManager.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/items/GearItem.h"
#include "match/items/Loot.h"
#include "match/items/MiscItem.h"
#include "profile/ProfileManager.h"
#include "ui/menus/hud/PanelIngame.h"
#include "ui/menus/hud/UI_Player.h"

namespace game {
namespace {

constexpr char kHealthEffect[] = "Effect_PickupHealthUp";
constexpr char kEnergyEffect[] = "Effect_PickupEnergyUp";

Ref<PanelIngame> Panel() { return GUIManager::Instance()->GetPanelIngame(); }

}  // namespace

void Character::PickUpItem(IngameItem& item) {
    switch (item.m_ItemType) {
        case IngameItemType::HEALTH:
            // One that was already flying to him must not raise him while his defeat is being announced.
            if (!IsDead()) AddHPPercent(item.m_Value);
            ShowPickUpEffect(kHealthEffect);
            break;
        case IngameItemType::ENERGY:
            AddEnergy(item.m_Value);
            if (const auto panel = Panel()) panel->m_UIPlayer->sTimer = 0;
            ShowPickUpEffect(kEnergyEffect);
            break;
        case IngameItemType::POWER:
            // The rise stops at m_MaxIngameLevel, but the effects below are shown even when the
            // level can go no higher.
            IngameLevelUp(item.m_Value);
            ShowPickUpEffect(kEnergyEffect);
            IngameManager::Instance()->PutPowerUpEffect(this, Position());
            break;
        case IngameItemType::RECIPE:
            // What the two values mean depends on the type: here a recipe type and a hero, for
            // EQUIPMENT an id and an equipment type.
            EarnRecipe(static_cast<RecipeType>(item.m_Value), static_cast<CharacterType>(item.m_Value2));
            ShowPickUpEffect(kLootEffect);
            break;
        case IngameItemType::EQUIPMENT:
            EarnEquipment(item.m_Value, static_cast<EquipmentType>(item.m_Value2));
            ShowPickUpEffect(kLootEffect);
            break;
        case IngameItemType::GEAR:
            // The item's type must agree with its class, here and for MISC: a cast to a reference
            // throws std::bad_cast on a mismatch.
            OnGetGearItem(*dynamic_cast<GearItem&>(item).GetGearData());
            ShowPickUpEffect(kLootEffect);
            break;
        case IngameItemType::MISC: OnGetMicsItem(dynamic_cast<MiscItem&>(item).m_Item); break;
        case IngameItemType::GOLD:
            // The two gold bonuses are added together, and the hero's own loses its fraction
            // first, so 12.9 counts as 12.
            EarnGold(item.GetAmount(),
                     ProfileManager::MyProfile().GetBonusGoldByPremiumMember() + engine::TruncateToInt(BonusGoldDrop));
            break;
        case IngameItemType::FOOD: EarnFood(WithPremiumBonus(item.GetAmount())); break;
        case IngameItemType::GADIUM: EarnGadium(WithPremiumBonus(item.GetAmount())); break;
        default: break;
    }
    SoundManager::Instance()->PickUpItem(item.m_ItemType);
}

void Character::ShowPickUpEffect(std::string_view name) { ShowEffectOn(*this, name); }

void Character::OnGetMicsItem(const ItemPackage& package) { EarnPackage(package); }

// For gears found during the match. Those that he brings with him go from InitEquipmentGear
// straight to OnAddGear, without the match record and the panel entry made here.
void Character::OnGetGearItem(const GearData& gear) {
    IngameManager::Instance()->AddGearData(gear.i);
    if (const auto panel = Panel()) panel->AddGearItem(gear);
    OnAddGear(gear);
}

}  // namespace game
