/*
 * Draws the talent board's nodes and the details of a chosen talent. A `UISkill` takes its
 * actions, picture, level and state through separate calls and does not derive one from another,
 * so its owner has to keep them consistent. Both classes write points against the same maximum.
 */
#include "ui/menus/heroes/SkillWidgets.h"

#include "config/HeroRecords.h"
#include "core/GUIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

std::string PointsText(int points) { return fmt::format("{}/{}", points, SkillConfig::kMaxLevel); }

// Clears first, because clicks add up: after three refreshes a single tap would otherwise run
// three actions.
void Rebind(Ref<engine::Button> button, std::function<void()> callback) {
    button->onClick.Clear();
    GUIManager::AddClickEvent(button, std::move(callback));
}

}  // namespace

void UISkill::Describe(Fields<UISkill>& fields) {
    fields("m_ID", &UISkill::m_ID);
    fields("m_SkillID", &UISkill::m_SkillID);
    fields("m_LevelText", &UISkill::m_LevelText);
    fields("m_SkillImg", &UISkill::m_SkillImg);
    fields("m_Pointer", &UISkill::m_Pointer);
    fields("m_FaderNonActive", &UISkill::m_FaderNonActive);
    fields("m_Button", &UISkill::m_Button);
    fields("m_ButtonUpgrade", &UISkill::m_ButtonUpgrade);
}

void UISkill::SetupSkillAction(std::function<void()> callback) { Rebind(m_Button, std::move(callback)); }

void UISkill::SetupUpgradeAction(std::function<void()> callback) { Rebind(m_ButtonUpgrade, std::move(callback)); }

void UISkill::SetItemSKillImage(engine::Sprite sprite) { m_SkillImg->SetSprite(sprite); }

// Also hides the upgrade button, which `SkillActive` does not bring back; that takes
// `ActiveUpgradeButton`.
void UISkill::SkillNonActive() {
    m_FaderNonActive->SetActive(true);
    DeactiveUpgradeButton();
}

void UISkill::ActiveUpgradeButton() { m_ButtonUpgrade->SetActive(true); }

void UISkill::DeactiveUpgradeButton() { m_ButtonUpgrade->SetActive(false); }

void UISkill::UpdateLevelUI(int level) {
    // `DisableLevelUI` may have hidden the text.
    m_LevelText->SetActive(true);
    m_LevelText->SetText(PointsText(level));
}

void UISkill::DisableLevelUI() { m_LevelText->SetActive(false); }

// The cell is not owned by this node and must outlive its use here.
const SkillConfig* UISkill::GetSkillConfig() const { return m_SkillOnBoard ? m_SkillOnBoard->m_SkillConfig : nullptr; }

void UISkillTreeDetails::Describe(Fields<UISkillTreeDetails>& fields) {
    fields("m_ImageSkill", &UISkillTreeDetails::m_ImageSkill);
    fields("m_TextSkillPoint", &UISkillTreeDetails::m_TextSkillPoint);
    fields("m_TextSkillDescription", &UISkillTreeDetails::m_TextSkillDescription);
}

void UISkillTreeDetails::Setup(int skillID, engine::Sprite sprite, int point, const SkillConfig& skillConfig) {
    m_SkillID = skillID;
    m_ImageSkill->SetSprite(sprite);
    m_TextSkillPoint->SetText(PointsText(point));
    // With 0 points the counter shows 0 while the description uses the value of level 1; with 3
    // points both use 3.
    m_TextSkillDescription->SetText(skillConfig.GetDescription(skillConfig.GetValue(std::max(point, 1))));
}

}  // namespace game
