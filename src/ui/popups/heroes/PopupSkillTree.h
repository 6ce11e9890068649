#pragma once

#include <memory>
#include <vector>

#include "core/BigNumber.h"
#include "core/UICanvas.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UISkill;
class UISkillTreeDetails;
struct SkillData;
struct SkillOnBoard;

/// The talent board: three chains of talents, learnt with skill points and gold, that strengthen every hero.
class PopupSkillTree : public UICanvas {
public:
    using Skills = std::vector<Ref<UISkill>>;

    static void Describe(Fields<PopupSkillTree>& fields);

    void Setup();
    void OnSkillSelected(int id);
    /// Selects the talent and, if its next level can be paid for, asks the player to confirm.
    void OnSkillUpgrade(std::shared_ptr<SkillData> data);
    void OnOpenConfirmDialog();
    void OnConfirmLearn();
    void OnCancelLearn() { m_PanelConfirmLearnSkill->SetActive(false); }
    /// Gives nothing back, and does not redraw.
    void ResetSkill();
    /// Whether the player holds the price that is shown.
    bool IsAvailableUpgrade() const;

private:
    void WhenCreated() override { Init(false); }
    void WhenStarted() override;

    void OnCharacterSkillChange();
    void UpdateSkillContent();
    static void UpdateTree(const Skills& chain);
    void ReloadSkillMock(const std::vector<SkillOnBoard>& board);
    void ReloadSkillData(const std::vector<std::shared_ptr<SkillData>>& records);
    void UpdateUI();
    void UpdateUIPoint();
    void LoadSkillIcon();
    void ShowPrice(const SkillData* record);
    void OnDescriptionUpdate(const UISkill& skill);
    void SpendSkillPoint();
    void UpgradeSkillByID(int id);

    Skills m_UISkillTree1, m_UISkillTree2, m_UISkillTree3;
    Ref<Object> m_PanelConfirmLearnSkill, m_PanelCost;
    Ref<engine::Image> m_ImageConfirmSkill;
    Ref<engine::Text> m_TextGoldCost, m_TextSkillCost, m_TextSkillPointRemain;
    Ref<engine::Button> m_ButtonUpgrade;
    Ref<UISkillTreeDetails> m_UISkillTreeDetails;

    Skills m_UISkills;  ///< Of all three chains.
    Ref<UISkill> m_UISelectedSkill;
    std::shared_ptr<SkillData> m_SelectedSkill;  ///< Of the last selected talent that is unlocked.
    int m_SkillPointCost = 1;
    BigNumber m_GoldCost{5000};
};

}  // namespace game
