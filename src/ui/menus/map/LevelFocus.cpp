#include "ui/menus/map/LevelFocus.h"

#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "engine/ui/ScrollView.h"
#include "ui/menus/map/UIWorldLevel.h"

namespace game {

void LevelFocus::Describe(Fields<LevelFocus>& fields) { fields("m_ScrollRect", &LevelFocus::m_ScrollRect); }

void LevelFocus::EachFrame() {
    // A hint holds the map still: a drag on its node could carry that off the screen, and the player would be stuck.
    if (!m_UIWorldLevel || (did && !GameManager::Instance()->GetTutorialMode())) return;
    did = true;
    const bool isFirstOpening = GUIManager::Instance()->IsShowHighestLevel();
    const int level = isFirstOpening ? m_UIWorldLevel->NextLevel() : m_UIWorldLevel->LastSelectedLevel();

    // Worked out here, because the height of the view depends on the device.
    engine::RectTransform& map = m_ScrollRect->Content();
    const float halfView = m_ScrollRect->GetRect().Size().y / 2;
    const float y = map.ToLocal(Vec2(m_UIWorldLevel->NodeOf(level)->Position())).y;
    m_ScrollRect->SetVerticalPosition(engine::InverseLerp(map.Area().min.y + halfView, map.Area().max.y - halfView, y));
}

}  // namespace game
