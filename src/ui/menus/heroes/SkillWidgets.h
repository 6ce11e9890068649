#pragma once

#include <functional>
#include <memory>

#include "core/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

struct SkillConfig;
struct SkillData;
struct SkillOnBoard;

/// A node of the talent board. The popup decides what it shows.
class UISkill : public Component {
public:
    static void Describe(Fields<UISkill>& fields);

    /// Both replace the action given before.
    void SetupSkillAction(std::function<void()> callback);
    void SetupUpgradeAction(std::function<void()> callback);

    void SetItemSKillImage(engine::Sprite sprite);
    void OnSelect() { m_Pointer->SetActive(true); }
    void OnNonSelect() { m_Pointer->SetActive(false); }
    void SkillActive() { m_FaderNonActive->SetActive(false); }
    void SkillNonActive();
    void ActiveUpgradeButton();
    void DeactiveUpgradeButton();
    void UpdateLevelUI(int level);
    void DisableLevelUI();

    void SetSkillMock(const SkillOnBoard* cell) { m_SkillOnBoard = cell; }
    const SkillOnBoard* GetSkillOnBoard() const { return m_SkillOnBoard; }
    /// Null until it has a cell.
    const SkillConfig* GetSkillConfig() const;
    void SetSkillData(std::shared_ptr<SkillData> skill) { m_SkillData = std::move(skill); }
    /// Null while the talent is not learnt.
    std::shared_ptr<SkillData> GetSkillData() const { return m_SkillData; }
    void SetEnableNextSkill(bool isEnabled) { IsEnabelNextSkill = isEnabled; }

    int m_ID = 0;  ///< Of its cell.
    int m_SkillID = 0;
    bool IsEnabelNextSkill = false;

private:
    Ref<engine::Text> m_LevelText;
    Ref<engine::Image> m_SkillImg;
    Ref<Object> m_Pointer, m_FaderNonActive;
    Ref<engine::Button> m_Button, m_ButtonUpgrade;

    const SkillOnBoard* m_SkillOnBoard = nullptr;
    std::shared_ptr<SkillData> m_SkillData;
};

/// Describes the selected talent. One without points shows what its first would give.
class UISkillTreeDetails : public Component {
public:
    static void Describe(Fields<UISkillTreeDetails>& fields);

    void Setup(int skillID, engine::Sprite sprite, int point, const SkillConfig& skillConfig);

    int m_SkillID = 0;

private:
    Ref<engine::Image> m_ImageSkill;
    Ref<engine::Text> m_TextSkillPoint, m_TextSkillDescription;
};

}  // namespace game
