#include "ui/menus/map/LevelFocus.h"

#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "engine/ui/ScrollView.h"
#include "ui/menus/map/UIWorldLevel.h"

namespace game {

namespace {

/// Between what a node shows and what covers the map, in the map's units.
constexpr float kMargin = 8;

}  // namespace

void LevelFocus::Describe(Fields<LevelFocus>& fields) {
    fields("m_ScrollRect", &LevelFocus::m_ScrollRect);
    fields("m_Above", &LevelFocus::m_Above);
    fields("m_Below", &LevelFocus::m_Below);
}

void LevelFocus::EachFrame() {
    // A hint holds the map still: a drag on its node could carry that off the screen, and the player would be stuck.
    if (!m_UIWorldLevel || (did && !GameManager::Instance()->GetTutorialMode())) return;
    did = true;
    const bool isFirstOpening = GUIManager::Instance()->IsShowHighestLevel();
    const int level = isFirstOpening ? m_UIWorldLevel->NextLevel() : m_UIWorldLevel->LastSelectedLevel();

    const auto levelNode = m_UIWorldLevel->NodeOf(level);
    const auto bossNode = m_UIWorldLevel->NodeOf(UIWorldLevel::NextBossLevel(level));
    if (!levelNode) return;

    // Worked out here, because the height of the view depends on the device. All in the map's own space, at the
    // scroll position of now: the differences hold at any other.
    engine::RectTransform& map = m_ScrollRect->Content();
    const auto height = [&](float worldY) { return map.ToLocal(Vec2(0, worldY)).y; };
    const engine::Rect view = m_ScrollRect->GetRect().WorldArea();
    float top = view.max.y, bottom = view.min.y;
    for (const auto& cover : m_Above) {
        if (cover && cover->IsActive()) top = std::min(top, engine::RectTransform::Of(*cover).WorldArea().min.y);
    }
    for (const auto& cover : m_Below) {
        if (cover && cover->IsActive()) bottom = std::max(bottom, engine::RectTransform::Of(*cover).WorldArea().max.y);
    }
    const float clearTop = height(top) - kMargin, clearBottom = height(bottom) + kMargin;
    // The level's name hangs below its node, the boss's stars above his.
    const float low = height(levelNode->DrawnArea().min.y);
    const float high = height((bossNode ? bossNode : levelNode)->DrawnArea().max.y);
    // Both when they fit, else the level at the bottom and as much of the way to the boss as there is room for.
    const float wanted = (low + std::min(high, low + clearTop - clearBottom)) / 2;
    const float y = wanted - ((clearTop + clearBottom) / 2 - height((view.min.y + view.max.y) / 2));

    const float halfView = m_ScrollRect->GetRect().Size().y / 2;
    m_ScrollRect->SetVerticalPosition(engine::InverseLerp(map.Area().min.y + halfView, map.Area().max.y - halfView, y));
}

}  // namespace game
