/*
 * Shows one weapon's stars and its rank value as a row of bars. `Setup` copies the figures from a
 * slot and keeps the weapon, which must not be null. `RefreshUI` draws them, then and at each
 * enabling, and does nothing before the first `Setup`.
 */
#include "dev/weapons/FusingUI.h"

#include "dev/weapons/InventoryUI.h"
#include "engine/ui/RectTransform.h"
#include "profile/EquipmentItemData.h"
#include "ui/menus/inventory/LegacyHolders.h"

namespace game {
namespace {

constexpr Vec2 kFullBar{1000, 70};

}  // namespace

void FusingUI::Describe(Fields<FusingUI>& fields) {
    fields("RankBars", &FusingUI::RankBars);
    fields("Stars", &FusingUI::Stars);
    fields("Weapon_Img", &FusingUI::Weapon_Img);
    fields("WeaponName", &FusingUI::WeaponName);
    fields("RankValueProjection", &FusingUI::RankValueProjection);
}

void FusingUI::Setup(const WeaponSlot& slot, std::shared_ptr<WeaponData> weapon) {
    m_Weapon = std::move(weapon);
    RankValue = slot.Rv;
    MaxRankValue = slot.MaxRv;
    Rank = slot.Rank;
    NextRank = m_Weapon->GetNextRankAmount(Rank);
    WeaponName->SetText(slot.m_SlotName);
    Weapon_Img->SetSprite(slot.image->GetSprite());
    RefreshUI();
}

void FusingUI::RefreshUI() {
    if (!m_Weapon) return;
    InventoryUI::LoadStars(Stars, Rank);
    RankBarsValue.clear();
    float sum = 0;
    // Amounts of 100, 200 and 300 fill their bars at 100, 300 and 600. A value of 150 then makes
    // the first bar 1000 wide and the second 150 / 300 of that, 500. Drawing stops there, so the
    // third keeps the zero width set here.
    for (int rank = 0; rank < std::ssize(RankBars); ++rank) {
        RankBarsValue.push_back(sum += m_Weapon->GetNextRankAmount(rank));
        RankBars[rank]->SetSizeDelta({0, kFullBar.y});
    }
    for (size_t i = 0; i < RankBars.size(); ++i) {
        const Vec2 size{std::min(RankValue / RankBarsValue[i], 1.0f) * kFullBar.x, kFullBar.y};
        RankBars[i]->SetSizeDelta(size);
        if (RankBarsValue[i] < RankValue) continue;
        return Log::Info("Rank Bar{} Length is ({:.1f}, {:.1f})", RankBars[i]->GetObject().Name(), size.x, size.y);
    }
}

}  // namespace game
