/*
 * Keeps the chosen hero the same on the card, the pointer, the preview, the inventory and the
 * profile, and slides the drawer that offers the others. Each time it is enabled it selects the
 * hero held in the profile, then refreshes the locks of the entries. A tap on an entry goes
 * through the same OnSelect.
 */
#include "ui/menus/map/HeroDrawer.h"

#include "core/GUIManager.h"
#include "engine/ui/Button.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/heroes/MiniCharacterStudio.h"
#include "ui/menus/heroes/UICharacterProfile.h"
#include "ui/menus/inventory/PanelInventory.h"
#include "ui/menus/map/SelectButtons.h"

namespace game {
namespace {

constexpr float kDrawerHeight = 250;
constexpr float kSlideTime = 0.25f;

}  // namespace

void HeroDrawer::Describe(Fields<HeroDrawer>& fields) {
    fields("m_PanelSelectHero", &HeroDrawer::m_PanelSelectHero);
    fields("m_PanelHero", &HeroDrawer::m_PanelHero);
    fields("m_ButtonShowHide", &HeroDrawer::m_ButtonShowHide);
    fields("m_GOArrow", &HeroDrawer::m_GOArrow);
    fields("m_Pointer", &HeroDrawer::m_Pointer);
    fields("m_ListChars", &HeroDrawer::m_ListChars);
    fields("m_CharProfile", &HeroDrawer::m_CharProfile);
}

void HeroDrawer::WhenCreated() {
    // Read before any slide changes the height, so it can serve as the base for both ends. A
    // closed height of 100 makes the open one 350.
    m_ClosedHeight = m_PanelSelectHero->Size().y;
    GUIManager::AddClickEvent(m_ButtonShowHide, this, &HeroDrawer::ShowSelection);
    for (const auto& entry : m_ListChars) {
        GUIManager::AddClickEvent(entry->GetButton(), [this, hero = entry->Hero()] { OnSelect(hero); });
    }
}

void HeroDrawer::WhenEnabled() {
    OnSelect(ProfileManager::MyProfile().sldc);
    SetUpChars();
}

void HeroDrawer::WhenDisabled() {
    // ShowSelection is a toggle, so without this check a closed drawer would be opened here.
    if (IsShowingSelection) ShowSelection();
}

void HeroDrawer::SetUpChars() {
    for (const auto& entry : m_ListChars) entry->Setup();
}

void HeroDrawer::OnSelect(CharacterType type) {
    for (const auto& entry : m_ListChars) {
        if (entry->Hero() == type) m_Pointer->SetParent(&entry->GetObject(), engine::Keep::Local);
    }
    // The position is relative to the parent, so zero puts the pointer on the entry it was just
    // attached to. If no entry matches the hero, it keeps its old parent.
    m_Pointer->SetLocalPosition(engine::kZero);
    m_CharProfile->Setup(type);
    // Over a match there is neither a preview nor an inventory.
    if (const auto studio = MiniCharacterStudio::Instance()) studio->Setup(type);
    ProfileManager::MyProfile().SelectCharacter(type);
    if (const auto inventory = PanelInventory::Instance()) inventory->Setup(type);
}

void HeroDrawer::ShowSelection() {
    IsShowingSelection = !IsShowingSelection;
    m_GOArrow->SetLocalScale({1, IsShowingSelection ? -1 : 1, 1});
    // Hidden while the drawer moves either way; the end of the slide shows it again only if the
    // drawer was opened.
    m_PanelHero->SetActive(false);

    // Towards a fixed height, so that quick taps cannot leave it askew.
    const float height = m_ClosedHeight + (IsShowingSelection ? kDrawerHeight : 0);
    const auto resize = [this](float now) { m_PanelSelectHero->SetLength(1, now); };
    // The earlier slide has to stop first, or two of them would write the height at once.
    m_Slide.Kill();
    m_Slide = engine::Tween::Value(this, m_PanelSelectHero->Size().y, height, kSlideTime, resize);
    m_Slide.OnComplete([this] { m_PanelHero->SetActive(IsShowingSelection); });
}

}  // namespace game
