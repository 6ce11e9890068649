/*
 * Switches between popups by hiding all five objects and then showing the one asked for. Each
 * popup operation goes through ShowOnly(), so no popup stays open behind another.
 */
#include "dev/UI_Manager.h"

#include "core/Keys.h"
#include "engine/app/Platform.h"
#include "engine/scene/Scenes.h"

namespace game {

void UI_Manager::Describe(Fields<UI_Manager>& fields) {
    fields("m_Settings", &UI_Manager::m_Settings);
    fields("m_Quests", &UI_Manager::m_Quests);
    fields("m_Equipment", &UI_Manager::m_Equipment);
    fields("m_Fusing", &UI_Manager::m_Fusing);
    fields("m_Craft", &UI_Manager::m_Craft);
    fields.Operation("Play", &UI_Manager::Play);
    fields.Operation("Quit", &UI_Manager::Quit);
    fields.Operation("Settings", &UI_Manager::Settings);
    fields.Operation("Quests", &UI_Manager::Quests);
    fields.Operation("Equipment", &UI_Manager::Equipment);
    fields.Operation("Craft", &UI_Manager::Craft);
}

void UI_Manager::Play() { engine::Scenes::Load(Keys::Scene_Init); }

void UI_Manager::Quit() { engine::Platform::Quit(); }

void UI_Manager::Equipment() {
    ShowOnly(m_Equipment);
    // Has to follow ShowOnly(), which hides m_Fusing along with the rest. This is the one screen
    // made of two objects.
    m_Fusing->SetActive(true);
}

void UI_Manager::ShowOnly(Ref<Object> popup) {
    // The popup is itself in this list, so it must be shown after the loop, not before.
    for (const auto& other : {m_Settings, m_Quests, m_Equipment, m_Fusing, m_Craft}) other->SetActive(false);
    popup->SetActive(true);
}

}  // namespace game
