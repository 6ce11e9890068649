#include "config/ItemPackage.h"
#include "core/GUIManager.h"
#include "core/SoundManager.h"
#include "match/effects/Effect.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/items/GearItem.h"
#include "match/items/MiscItem.h"
#include "profile/ProfileManager.h"
#include "ui/menus/hud/PanelIngame.h"
#include "ui/menus/hud/UI_Player.h"

namespace game {
namespace {

constexpr char kHealthEffect[] = "Effect_PickupHealthUp";
constexpr char kEnergyEffect[] = "Effect_PickupEnergyUp";
constexpr char kLootEffect[] = "Effect_PickupLevelUp";

Ref<PanelIngame> Panel() { return GUIManager::Instance()->GetPanelIngame(); }

int WithPremiumBonus(BigNumber amount) {
    const int whole = amount.ToInt();
    return whole + engine::TruncateToInt(ProfileManager::MyProfile().GetBonusGoldByPremiumMember() / 100.0f * whole);
}

void EarnGold(BigNumber amount, int gearBonus) {
    PlayerProfile& profile = ProfileManager::MyProfile();
    const BigNumber gold =
        amount * (100 + profile.GetBonusGoldByVip() + profile.GetBonusGoldByPremiumMember() + gearBonus) / 100;
    profile.AddGold(gold);
    const BigNumber total = IngameManager::Instance()->AddInstageEarningItem(ItemType::GOLD, gold);
    if (const auto panel = Panel()) panel->SetGold(total);
}

void EarnFood(int amount) {
    ProfileManager::MyProfile().AddCourierFood(amount);
    const BigNumber total = IngameManager::Instance()->AddInstageEarningItem(ItemType::FOOD, amount);
    if (const auto panel = Panel()) panel->SetFood(total);
}

void EarnGadium(int amount) {
    ProfileManager::MyProfile().AddGadium(amount);
    IngameManager::Instance()->AddInstageEarningItem(ItemType::GADIUM, amount);
}

void EarnRecipe(RecipeType type, CharacterType hero) {
    ProfileManager::MyProfile().AddRecipe(type, hero, 1);
    ItemPackage package;
    package.initRecipe(type, hero, 1);
    IngameManager::Instance()->AddInstageEarningItem(package);
}

void EarnEquipment(int id, EquipmentType type) {
    ProfileManager::MyProfile().AddEquipmentItem(id, type);
    ItemPackage package;
    package.initEquipItem(type, id, 1, 1);
    IngameManager::Instance()->AddInstageEarningItem(package);
}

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
            IngameLevelUp(item.m_Value);
            ShowPickUpEffect(kEnergyEffect);
            IngameManager::Instance()->PutPowerUpEffect(this, Position());
            break;
        case IngameItemType::RECIPE:
            EarnRecipe(static_cast<RecipeType>(item.m_Value), static_cast<CharacterType>(item.m_Value2));
            ShowPickUpEffect(kLootEffect);
            break;
        case IngameItemType::EQUIPMENT:
            EarnEquipment(item.m_Value, static_cast<EquipmentType>(item.m_Value2));
            ShowPickUpEffect(kLootEffect);
            break;
        case IngameItemType::GEAR:
            OnGetGearItem(*dynamic_cast<GearItem&>(item).GetGearData());
            ShowPickUpEffect(kLootEffect);
            break;
        case IngameItemType::MISC: OnGetMicsItem(dynamic_cast<MiscItem&>(item).m_Item); break;
        case IngameItemType::GOLD: EarnGold(item.GetAmount(), engine::TruncateToInt(BonusGoldDrop)); break;
        case IngameItemType::FOOD: EarnFood(WithPremiumBonus(item.GetAmount())); break;
        case IngameItemType::GADIUM: EarnGadium(WithPremiumBonus(item.GetAmount())); break;
        default: break;
    }
    SoundManager::Instance()->PickUpItem(item.m_ItemType);
}

void Character::ShowPickUpEffect(std::string_view name) {
    const Ref<Object> effect = IngameManager::Instance()->PutEffect(name, Position());
    effect->SetLocalEulerAngles({-90, 0, 0});
    effect->GetComponent<Effect>()->SetFollow(this);
}

void Character::OnGetMicsItem(const ItemPackage& package) {
    if (package.GetItemType() == ItemType::GEM) ProfileManager::MyProfile().AddGem(package.GetAmount());
    if (package.GetItemType() == ItemType::GOLD) ProfileManager::MyProfile().AddGold(package.GetAmount());
    IngameManager::Instance()->AddInstageEarningItem(package);
}

void Character::OnGetGearItem(const GearData& gear) {
    IngameManager::Instance()->AddGearData(gear.i);
    if (const auto panel = Panel()) panel->AddGearItem(gear);
    OnAddGear(gear);
}

}  // namespace game
