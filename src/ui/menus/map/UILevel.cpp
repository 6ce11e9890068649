/*
 * Shows one level as a node on the map and answers taps on it. Setup stores the level, its status
 * and a callback; the status then decides the sprite, the star panel and whether the node can be
 * pressed. A tap selects the level and tells the listeners, while a tap on a node already selected
 * raises the enter event instead. Both paths then try the battle tutorial after a short delay.
 */
#include "ui/menus/map/UILevel.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/TutorialType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/TutorialManager.h"
#include "ui/CommonTexts.h"

namespace game {
namespace {

constexpr float kTutorialDelay = 0.1f;

}  // namespace

void UILevel::Describe(Fields<UILevel>& fields) {
    fields("m_TextLevel", &UILevel::m_TextLevel);
    fields("m_ButtonSelectLevel", &UILevel::m_ButtonSelectLevel);
    fields("m_ImageLevelNode", &UILevel::m_ImageLevelNode);
    fields("m_SelectedPointer", &UILevel::m_SelectedPointer);
    fields("m_Stars", &UILevel::m_Stars);
    fields("m_PanelStar", &UILevel::m_PanelStar);
    fields("m_LevelNodeSprites", &UILevel::m_LevelNodeSprites);
    fields("m_LevelBossNodeSprites", &UILevel::m_LevelBossNodeSprites);
}

void UILevel::WhenCreated() { GUIManager::AddClickEvent(m_ButtonSelectLevel, this, &UILevel::OnSelect); }

void UILevel::Setup(int level, int stars, LevelStatus levelStatus, bool isBoss, Callback callback) {
    m_Level = level;
    m_LevelStatus = levelStatus;
    IsBoss = isBoss;
    // Hidden even when the status is SELECTING; Select is what shows it.
    m_SelectedPointer->SetActive(false);
    m_TextLevel->SetText(fmt::format("{} {}", GameText(kCampaignLevelTextID), level));
    m_OnSelectLevelCallback = std::move(callback);
    UpdateLevelStatus();
    UpdateStars(stars);
}

engine::Rect UILevel::DrawnArea() const {
    engine::Rect area = engine::RectTransform::Of(GetObject()).WorldArea();
    for (Object* part : GetObject().Children()) {
        // Leaving out the pointer keeps the area the same whether or not the node is selected.
        // Inactive children take up no visible room.
        if (part == m_SelectedPointer.Get() || !part->IsActive()) continue;
        const engine::Rect drawn = engine::RectTransform::Of(*part).WorldArea();
        // The area grows to hold both: a node from 0 to 10 in height with a name from -4 to -1
        // gives -4 to 10.
        area = {glm::min(area.min, drawn.min), glm::max(area.max, drawn.max)};
    }
    return area;
}

void UILevel::UpdateLevelStatus() {
    const bool isOpen = m_LevelStatus != LevelStatus::LOCKED;
    m_PanelStar->SetActive(isOpen);
    m_ButtonSelectLevel->SetInteractable(isOpen);
    UpdateImageNode();
}

void UILevel::UpdateImageNode() {
    const SpritesByStatus& sprites = IsBoss ? m_LevelBossNodeSprites : m_LevelNodeSprites;
    // The status serves as the index, so both sprite sets must follow the order of LevelStatus.
    m_ImageLevelNode->SetSprite(sprites[static_cast<size_t>(m_LevelStatus)]);
}

void UILevel::UpdateStars(int stars) {
    // With 2 stars, entries 0 and 1 are shown and the others hidden. A count beyond the list shows
    // them all.
    for (int i = 0; i < std::ssize(m_Stars); ++i) m_Stars[i]->SetActive(i < stars);
}

void UILevel::OnSelect() {
    if (m_LevelStatus != LevelStatus::SELECTING) return Select();
    EventManager::TriggerEvent(Keys::DoubleClickEnter);
    StartRoutine(CheckTutorial());
}

void UILevel::Select() {
    // Stored before the event, so that a listener that reads the profile finds the new level.
    ProfileManager::MyProfile().SelectLevel(m_Level);
    EventManager::TriggerEvent(Keys::UpdateUILevel);
    // Marked after the event, so that a listener that resets the nodes does not undo the mark on
    // this one.
    m_LevelStatus = LevelStatus::SELECTING;
    UpdateImageNode();
    m_SelectedPointer->SetActive(true);
    if (m_OnSelectLevelCallback) m_OnSelectLevelCallback(m_Level);
    StartRoutine(CheckTutorial());
}

Routine UILevel::CheckTutorial() {
    co_await engine::Seconds(kTutorialDelay);
    TutorialManager::Instance()->TryTriggerTutorial(TutorialType::BattleEnter);
}

}  // namespace game
