/*
 * Draws a gear's tile and reports a tap with the tile's slot number. One Setup takes a gear, or
 * null for an empty, locked socket, and redraws the whole tile. The other takes a bare gear id and
 * changes picture, slot and callback. Whichever ran last decides what OnClick calls.
 */
#include "ui/menus/widgets/UIGear.h"

#include "config/GameData.h"
#include "core/GUIManager.h"
#include "core/SpriteManager.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/GearData.h"

namespace game {

void UIGear::Describe(Fields<UIGear>& fields) {
    fields("m_ImageGear", &UIGear::m_ImageGear);
    fields("m_ImageGearBorder", &UIGear::m_ImageGearBorder);
    fields("m_PanelLock", &UIGear::m_PanelLock);
    fields("m_ButtonClick", &UIGear::m_ButtonClick);
    fields("m_TextLevel", &UIGear::m_TextLevel);
    fields("m_Animator", &UIGear::m_Animator);
    fields("m_NonGearSprite", &UIGear::m_NonGearSprite);
}

void UIGear::WhenCreated() {
    if (m_ButtonClick) GUIManager::AddClickEvent(m_ButtonClick, this, &UIGear::OnClick);
}

void UIGear::Setup(std::shared_ptr<GearData> gear, int slotID, Tapped onClick) {
    m_GearData = gear;
    m_SlotID = slotID;
    m_OnClick = std::move(onClick);
    SetLock(!gear);
    m_TextLevel->SetActive(gear != nullptr);
    if (gear) {
        // Comes before the level and the id are read, so the tile shows what it leaves in them.
        gear->Fix();
        m_Level = gear->l;
        m_TextLevel->SetText(std::to_string(m_Level));
        ShowPicture(gear->i);
    } else {
        m_ImageGear->SetSprite(m_NonGearSprite);
    }
    // An empty socket takes the frame of level 1, since m_Level may still hold the level of an
    // earlier gear.
    const Rarity rarity = GameData::Instance()->GetGearRarityByLevel(gear ? m_Level : 1);
    m_ImageGearBorder->SetSprite(SpriteManager::Instance()->GetGearBorderSprite(rarity));
}

// Unlocks the tile but leaves m_GearData and m_Level as they were, so they need not belong to this
// picture.
void UIGear::Setup(int gearID, int /*level*/, int slotID, Tapped onClick) {
    m_SlotID = slotID;
    m_OnClick = std::move(onClick);
    ShowPicture(gearID);
    SetLock(false);
}

void UIGear::ShowPicture(int gearID) {
    const auto* config = GameData::Instance()->GetGearConfigData(gearID);
    // An id without a config gets the picture of an empty socket.
    m_ImageGear->SetSprite(config ? SpriteManager::Instance()->GetGearSprite(config->GetGearSpriteName())
                                  : m_NonGearSprite);
}

void UIGear::SetTriggerAnimator(std::string_view trigger) { m_Animator->SetTrigger(trigger); }

void UIGear::OnClick() {
    // A copy: it may set this tile up again.
    if (const Tapped callback = m_OnClick) callback(m_SlotID);
}

}  // namespace game
