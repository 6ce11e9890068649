/*
 * Draws one courier's tile: Setup binds a record and a click action, and UpdateData later swaps in
 * the current record before lock and level are redrawn.
 */
#include "ui/popups/couriers/UICourierItemGroup.h"

#include "config/PetRecords.h"
#include "core/GUIManager.h"
#include "core/SpriteManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {

void UICourierItemGroup::Describe(Fields<UICourierItemGroup>& fields) {
    fields("m_Icon", &UICourierItemGroup::m_Icon);
    fields("m_Level", &UICourierItemGroup::m_Level);
    fields("m_Button", &UICourierItemGroup::m_Button);
    fields("m_Selector", &UICourierItemGroup::m_Selector);
    fields("m_Lock", &UICourierItemGroup::m_Lock);
}

void UICourierItemGroup::Setup(std::shared_ptr<CourierDataConfig> courier, std::function<void()> action) {
    data = std::move(courier);
    // Ids start at 1 and sprites at 0, so courier 3 takes sprite 2.
    m_Icon->SetSprite(SpriteManager::Instance()->GetCourierItemSprite(data->id - 1));
    UpdateLevelText();
    // Without this, a repeated Setup would leave the earlier action on the button as well.
    m_Button->onClick.Clear();
    GUIManager::AddClickEvent(m_Button, std::move(action));
}

void UICourierItemGroup::UpdateData() { data = ProfileManager::MyProfile().GetCourierByID(data->id); }

void UICourierItemGroup::UpdateLevelText() { m_Level->SetText(std::to_string(data->lv)); }

}  // namespace game
