/*
 * Shows one item as a tile: picture, rarity, level, stars and, if it belongs to one hero, that
 * hero's icon. The Setup overloads, SetupUnowned and SetupOnFuse all end in Fill, which stores the
 * values first and then draws from them. UpdateImage works from the stored values alone, so it can
 * redraw the pictures later without new arguments. Taps go to a callback that the tile's owner
 * sets.
 */
#include "ui/menus/widgets/UIItem.h"

#include "config/EquipmentConfigData.h"
#include "core/GUIManager.h"
#include "core/GameTypes.h"
#include "core/SpriteManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/EquipmentItemData.h"

namespace game {
namespace {

constexpr int kFlashingRank = 3;
constexpr float kNewStarScale = 3;
constexpr float kNewStarTime = 1;
constexpr Vec3 kToolTipOffset{0, 0.8f, 0};

}  // namespace

void UIItem::Describe(Fields<UIItem>& fields) {
    fields("m_ImageItem", &UIItem::m_ImageItem);
    fields("m_ImageRarity", &UIItem::m_ImageRarity);
    fields("m_ImageHeroIcon", &UIItem::m_ImageHeroIcon);
    fields("m_TextID", &UIItem::m_TextID);
    fields("m_TextLevel", &UIItem::m_TextLevel);
    fields("m_PanelStar", &UIItem::m_PanelStar);
    fields("m_Stars", &UIItem::m_Stars);
    fields("m_RaritySprites", &UIItem::m_RaritySprites);
    fields("m_SelectedTick", &UIItem::m_SelectedTick);
    fields("m_PanelDeactive", &UIItem::m_PanelDeactive);
    fields("m_ContentParent", &UIItem::m_ContentParent);
    fields("m_FlashImage", &UIItem::m_FlashImage);
    fields.Operation("OnClick", &UIItem::OnClick);
}

// Lets a tile do without its star panel or its overlay for inactive items.
void UIItem::ShowIfPresent(Ref<Object> part, bool isShown) {
    if (part) part->SetActive(isShown);
}

void UIItem::Setup(int inventoryID, int deviceID, EquipmentType equipmentType, Rarity rarity,
                   CharacterType characterType, int level, int rank) {
    Fill(inventoryID, deviceID, equipmentType, rarity, characterType, level, rank);
    ShowIfPresent(m_PanelStar, true);
    ActiveItem(true);
}

void UIItem::Setup(const EquipmentItemData& item) {
    Setup(item.id, item.did, item.dvt, item.GetRarity(), item.GetCharacterType(), item.lv, item.rk);
}

// A config has no inventory entry, level or rank of its own, so the tile gets kUnowned as its id
// and shows level 1 with one star.
void UIItem::SetupUnowned(const EquipmentConfigData& config) {
    Setup(kUnowned, config.id, config.GetEquipmentType(), config.GetRarity(), config.GetCharacterType(), 1, 1);
}

// Unlike Setup, it leaves the star panel and the active state as they were. The rank must lie
// between 1 and the number of stars.
void UIItem::SetupOnFuse(int inventoryID, int deviceID, EquipmentType equipmentType, Rarity rarity,
                         CharacterType characterType, int level, int rank) {
    Fill(inventoryID, deviceID, equipmentType, rarity, characterType, level, rank);
    // The star just gained is the last one that Fill lit: rank 3 picks index 2. It starts three
    // times as large and half a turn round, then shrinks and turns into place within a second.
    const Ref<Object> star = m_Stars.at(rank - 1);
    star->SetLocalScale(kNewStarScale);
    star->SetLocalEulerAngles({0, 0, -180});
    engine::Tween::Scale(star, 1, kNewStarTime).Eased(engine::Ease::InBack);
    engine::Tween::LocalRotate(star, engine::kNoRotation, kNewStarTime);
}

void UIItem::Fill(int inventoryID, int deviceID, EquipmentType equipmentType, Rarity rarity,
                  CharacterType characterType, int level, int rank) {
    m_InventoryID = inventoryID;
    m_DeviceID = deviceID;
    m_EquipmentType = equipmentType;
    m_Rarity = rarity;
    m_CharacterType = characterType;
    m_Level = level;
    m_Rank = rank;

    m_TextID->SetText(std::to_string(inventoryID));
    m_TextLevel->SetText(fmt::format("Lv {}", level));
    // Lights the first stars up to the rank: rank 2 lights indices 0 and 1 and hides the others.
    for (int index = 0; const auto& star : m_Stars) star->SetActive(index++ < rank);
    ActiveFlashImage(rank >= kFlashingRank);
    // A tile that is filled again must not keep the tick of the item it showed before.
    SetSelect(false);
    // Has to follow the assignments above, because it reads the members and not the arguments.
    UpdateImage();
}

void UIItem::UpdateImage() {
    const SpriteManager& sprites = *SpriteManager::Instance();
    m_ImageItem->SetSprite(sprites.GetEquipmentItemSprite(m_DeviceID, m_EquipmentType, m_Rank));
    // Rarities count from 1 and the sprites from 0, so rarity 1 takes sprite 0. A rarity of 0 has
    // no sprite and must not get here.
    m_ImageRarity->SetSprite(m_RaritySprites.at(static_cast<int>(m_Rarity) - 1));
    if (!m_ImageHeroIcon) return;
    // ALL and NONE stand for no single hero, so there is no portrait to show.
    const bool hasHero = m_CharacterType != CharacterType::ALL && m_CharacterType != CharacterType::NONE;
    m_ImageHeroIcon->SetActive(hasHero);
    if (hasHero) m_ImageHeroIcon->SetSprite(sprites.GetCharacterSprite(m_CharacterType));
}

void UIItem::ClearLevelText() { m_TextLevel->SetText(""); }

// The state does not stop OnClick: a callback that should ignore inactive tiles has to check
// IsActive itself.
void UIItem::ActiveItem(bool isActive) {
    IsActive = isActive;
    ShowIfPresent(m_PanelDeactive, !isActive);
}

// Giving m_OnClickCallback a new value during the call would destroy the function that is running,
// but for the copy. Without a callback a tap does nothing.
void UIItem::OnClick() {
    // A copy: it may refill this tile.
    if (const auto callback = m_OnClickCallback) callback();
}

// Hides the toast whether or not this tile showed it.
void UIItem::WhenPointerLeft(const engine::PointerEvent&) { GUIManager::Instance()->HideToast(); }

void UIItem::DoHoverDefault() { GUIManager::Instance()->ShowToast(Position() + kToolTipOffset); }

}  // namespace game
