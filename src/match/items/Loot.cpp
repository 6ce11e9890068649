/*
 * Books loot in the player's profile and in the match's earnings, which IngameManager keeps. For
 * gold and food the match returns its new total, which is then shown on the in-game panel.
 */
#include "match/items/Loot.h"

#include "core/GUIManager.h"
#include "core/GameTypes.h"
#include "match/effects/Effect.h"
#include "match/flow/IngameManager.h"
#include "profile/ProfileManager.h"
#include "ui/menus/hud/PanelIngame.h"

namespace game {

int WithPremiumBonus(BigNumber amount) {
    const int whole = amount.ToInt();
    // Only computes the sum and pays nothing. The bonus is truncated before it is added: 55 with a
    // bonus of 10 percent gives 55 + 5 = 60.
    return whole + engine::TruncateToInt(ProfileManager::MyProfile().GetBonusGoldByPremiumMember() / 100.0f * whole);
}

void EarnGold(BigNumber amount, int bonus) {
    PlayerProfile& profile = ProfileManager::MyProfile();
    // The two percentages are added, not compounded: 200 gold with 20 percent for VIP and a bonus
    // of 10 gives 200 * 130 / 100 = 260.
    const BigNumber gold = amount * (100 + profile.GetBonusGoldByVip() + bonus) / 100;
    profile.AddGold(gold);
    const BigNumber total = IngameManager::Instance()->AddInstageEarningItem(ItemType::GOLD, gold);
    // There may be no panel; the gold is booked either way.
    if (const auto panel = GUIManager::Instance()->GetPanelIngame()) panel->SetGold(total);
}

void EarnFood(int amount) {
    ProfileManager::MyProfile().AddCourierFood(amount);
    const BigNumber total = IngameManager::Instance()->AddInstageEarningItem(ItemType::FOOD, amount);
    if (const auto panel = GUIManager::Instance()->GetPanelIngame()) panel->SetFood(total);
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

void EarnPackage(const ItemPackage& package) {
    // Only gems and gold reach the profile here, and without the VIP bonus. Other kinds are just
    // recorded in the match's earnings.
    if (package.GetItemType() == ItemType::GEM) ProfileManager::MyProfile().AddGem(package.GetAmount());
    if (package.GetItemType() == ItemType::GOLD) ProfileManager::MyProfile().AddGold(package.GetAmount());
    IngameManager::Instance()->AddInstageEarningItem(package);
}

void ShowEffectOn(Creature& collector, std::string_view name) {
    const Ref<Object> effect = IngameManager::Instance()->PutEffect(name, collector.Position());
    effect->SetLocalEulerAngles({-90, 0, 0});
    // The effect starts at the collector's position and then follows him, so the name has to stand
    // for an effect that carries an Effect component.
    effect->GetComponent<Effect>()->SetFollow(&collector);
}

}  // namespace game
