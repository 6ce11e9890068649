/*
 * Fills a tile for one reward bundle and picks between two looks. `Setup` looks the bundle up as
 * equipment: when a record is found, the base class fills the tile, otherwise the tile gets an
 * icon, a fixed frame and an amount. Both paths set the picture's inset again, because the tile
 * may last have shown the other kind.
 */
#include "ui/menus/widgets/UIItemReward.h"

#include "config/GameData.h"
#include "core/GameTypes.h"
#include "core/OpenPopup.h"
#include "core/SpriteManager.h"
#include "core/UIID.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/popups/offers/MemberPopups.h"

namespace game {
namespace {

constexpr float kIconInset = 20;

}  // namespace

void UIItemReward::Describe(Fields<UIItemReward>& fields) {
    fields.Inherit<UIItem>();
    fields("m_Amount", &UIItemReward::m_Amount);
    fields.Operation("OnOpenPrivilegeSenior", &UIItemReward::OnOpenPrivilegeSenior);
}

// `i2` picks the sprite within equipment and couriers; for other types the type alone decides.
Sprite UIItemReward::GetSpriteByID(const ItemPackage& ip) {
    const SpriteManager& sprites = *SpriteManager::Instance();
    if (EquipmentTypeOf(ip.it)) return sprites.GetEquipmentItemSprite(ip.i2, ip.it, 1);
    return ip.it == ItemType::COURIER ? sprites.GetCourierItemSprite(ip.i2) : sprites.GetItemSprite(ip.it);
}

void UIItemReward::Setup(const ItemPackage& ip) {
    // Equipment that is yet to be drawn has no record, and shows as an icon.
    const auto kind = EquipmentTypeOf(ip.it);
    // Null also stands for a bundle that is no equipment, so this one pointer decides the whole
    // layout.
    const auto* config = kind ? GameData::Instance()->GetEquipmentConfigData(ip.i2, *kind) : nullptr;
    m_Amount->SetActive(!config);
    m_TextLevel->SetActive(config != nullptr);
    config ? SetupEquipment(*config) : SetupItem(ip);
}

void UIItemReward::SetupEquipment(const EquipmentConfigData& config) {
    SetPictureInset(0);
    SetupUnowned(config);
}

void UIItemReward::SetupItem(const ItemPackage& ip) {
    m_ImageHeroIcon->SetActive(false);
    m_TextID->SetActive(false);
    ShowIfPresent(m_PanelStar, false);
    for (const auto& star : m_Stars) star->SetActive(false);
    // A reused tile may still have the frame of a rarer item.
    m_ImageRarity->SetSprite(m_RaritySprites.at(static_cast<int>(Rarity::RARE) - 1));
    m_ImageItem->SetSprite(GetSpriteByID(ip));
    SetPictureInset(kIconInset);
    m_Amount->SetText(fmt::format("x{}", ip.am));
}

// Opposite offsets shrink the picture evenly: 20 gives (20, 20) and (-20, -20), while 0 clears
// both.
void UIItemReward::SetPictureInset(float inset) {
    engine::RectTransform::Of(m_ImageItem->GetObject()).SetOffsets(Vec2(inset), Vec2(-inset));
}

void UIItemReward::OnOpenPrivilegeSenior() { OpenPrepared<PopupPrivilegeCard>(UIID::POPUP_PRIVILEGE_CARD, true); }

}  // namespace game
