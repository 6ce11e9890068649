/*
 * Shows the talent board and takes a purchase from selection through confirmation to payment.
 * Setup collects the cells, ties each to its board entry and profile record by id, and selects the
 * first talent. An upgrade click selects its talent and opens the confirm panel; OnConfirmLearn
 * then checks again, pays, raises the level, saves and redraws. The price last shown is kept in
 * m_GoldCost and m_SkillPointCost and is the one charged, so selection must refresh it before any
 * payment.
 */
#include "ui/popups/heroes/PopupSkillTree.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/SpriteManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/AnalysticManager.h"
#include "ui/menus/heroes/SkillWidgets.h"

namespace game {
namespace {

constexpr int kFirstTalent = 11;
constexpr int kLevelThatEnablesNext = 10;
constexpr Color kAffordable{1, 1, 1, 1};
constexpr Color kTooDear{1, 0, 0, 1};

PlayerProfile& Profile() { return ProfileManager::MyProfile(); }

/// Null at the last level.
const TalentUpgradePrice* NextPrice(int level) {
    // Prices are looked up by the level being bought: a talent at level 3 asks for the entry of
    // level 4.
    return level < SkillData::kMaxPoints ? GameData::Instance()->GetTalentUpgradePriceConfig(level + 1) : nullptr;
}

// False for a locked talent, which has no record, and for one at its last level, which has no next
// price. Otherwise both the points and the gold must suffice.
bool CanLearn(const SkillData* record) {
    const TalentUpgradePrice* next = record ? NextPrice(record->p) : nullptr;
    return next && Profile().IsEnoughSkillPoint(next->point) && Profile().IsEnoughGold(next->price);
}

Sprite IconOf(const UISkill& skill) {
    const SkillOnBoard* cell = skill.GetSkillOnBoard();
    return cell ? SpriteManager::Instance()->GetSkillSprite(cell->skillSpriteName) : Sprite();
}

}  // namespace

void PopupSkillTree::Describe(Fields<PopupSkillTree>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_UISkillTree1", &PopupSkillTree::m_UISkillTree1);
    fields("m_UISkillTree2", &PopupSkillTree::m_UISkillTree2);
    fields("m_UISkillTree3", &PopupSkillTree::m_UISkillTree3);
    fields("m_PanelConfirmLearnSkill", &PopupSkillTree::m_PanelConfirmLearnSkill);
    fields("m_PanelCost", &PopupSkillTree::m_PanelCost);
    fields("m_ImageConfirmSkill", &PopupSkillTree::m_ImageConfirmSkill);
    fields("m_TextGoldCost", &PopupSkillTree::m_TextGoldCost);
    fields("m_TextSkillCost", &PopupSkillTree::m_TextSkillCost);
    fields("m_TextSkillPointRemain", &PopupSkillTree::m_TextSkillPointRemain);
    fields("m_ButtonUpgrade", &PopupSkillTree::m_ButtonUpgrade);
    fields("m_UISkillTreeDetails", &PopupSkillTree::m_UISkillTreeDetails);
    fields.Operation("OnConfirmLearn", &PopupSkillTree::OnConfirmLearn);
    fields.Operation("OnCancelLearn", &PopupSkillTree::OnCancelLearn);
}

void PopupSkillTree::WhenStarted() {
    UICanvas::WhenStarted();
    // Reads m_SelectedSkill at the click, not when the handler is attached. It can still be null
    // then, which CanLearn turns down.
    GUIManager::AddClickEvent(m_ButtonUpgrade, [this] { OnSkillUpgrade(m_SelectedSkill); });
}

void PopupSkillTree::Setup() {
    // Everything below walks m_UISkills, so it is filled first. Inactive cells are included, or
    // hidden ones would never receive their data.
    m_UISkills = GetObject().GetComponentsInChildren<UISkill>(engine::Include::Inactive);
    OnCharacterSkillChange();
    m_PanelConfirmLearnSkill->SetActive(false);
    LoadSkillIcon();
    OnSkillSelected(kFirstTalent);
}

// Setup passes through here as well, so opening the board also raises the UpdateCharacter event.
void PopupSkillTree::OnCharacterSkillChange() {
    UpdateSkillContent();
    EventManager::TriggerEvent(Keys::UpdateCharacter);
}

// The order matters: UpdateTree and UpdateUI read the records that ReloadSkillData has just
// attached to the cells.
void PopupSkillTree::UpdateSkillContent() {
    ReloadSkillMock(GameData::Instance()->GetCharacterSkill());
    ReloadSkillData(Profile().sds);
    for (const Skills* chain : {&m_UISkillTree1, &m_UISkillTree2, &m_UISkillTree3}) UpdateTree(*chain);
    UpdateUI();
}

// A talent opens the way to the next from level 10: at 9 the link stays off, at 10 it turns on. A
// locked talent never opens it.
void PopupSkillTree::UpdateTree(const Skills& chain) {
    for (const auto& skill : chain) {
        const auto record = skill->GetSkillData();
        skill->SetEnableNextSkill(record && record->p >= kLevelThatEnablesNext);
    }
}

void PopupSkillTree::ReloadSkillMock(const std::vector<SkillOnBoard>& board) {
    for (const auto& skill : m_UISkills) {
        const auto cell = std::ranges::find(board, skill->m_ID, &SkillOnBoard::id);
        skill->SetSkillMock(cell == board.end() ? nullptr : &*cell);
    }
}

// Sets two separate states. Having a record makes a talent active, while its upgrade button also
// depends on the price, so an active talent may lack the button.
void PopupSkillTree::ReloadSkillData(const std::vector<std::shared_ptr<SkillData>>& records) {
    for (const auto& skill : m_UISkills) {
        const auto found = std::ranges::find(records, skill->m_ID, &SkillData::id);
        const auto record = found == records.end() ? nullptr : *found;
        skill->SetSkillData(record);
        record ? skill->SkillActive() : skill->SkillNonActive();
        CanLearn(record.get()) ? skill->ActiveUpgradeButton() : skill->DeactiveUpgradeButton();
    }
}

void PopupSkillTree::UpdateUI() {
    for (const auto& skill : m_UISkills) {
        const auto record = skill->GetSkillData();
        skill->SetupSkillAction([this, id = skill->m_ID] { OnSkillSelected(id); });
        // The handler holds the record as it is now, null for a locked talent. UpdateUI must run
        // again after records change, or the button would keep acting on the old one.
        skill->SetupUpgradeAction([this, record] { OnSkillUpgrade(record); });
        record ? skill->UpdateLevelUI(record->p) : skill->DisableLevelUI();
    }
    UpdateUIPoint();
}

void PopupSkillTree::UpdateUIPoint() { m_TextSkillPointRemain->SetText(std::to_string(Profile().sp)); }

void PopupSkillTree::LoadSkillIcon() {
    for (const auto& skill : m_UISkills) skill->SetItemSKillImage(IconOf(*skill));
}

// Visits every cell, so the previous selection is cleared in the same pass. For a locked talent
// m_UISelectedSkill moves but m_SelectedSkill stays on the earlier one; ShowPrice then disables
// the upgrade button, so the two are not mixed.
void PopupSkillTree::OnSkillSelected(int id) {
    for (const auto& skill : m_UISkills) {
        if (skill->m_ID != id) {
            skill->OnNonSelect();
            continue;
        }
        const auto record = skill->GetSkillData();
        if (record) m_SelectedSkill = record;
        m_UISelectedSkill = skill;
        skill->OnSelect();
        ShowPrice(record.get());
        OnDescriptionUpdate(*skill);
    }
}

void PopupSkillTree::ShowPrice(const SkillData* record) {
    // A locked talent counts as level 0, so the price of level 1 is shown although CanLearn keeps
    // the button disabled.
    const TalentUpgradePrice* next = NextPrice(record ? record->p : 0);
    m_PanelCost->SetActive(next != nullptr);
    m_ButtonUpgrade->SetInteractable(CanLearn(record));
    // At the last level the stored costs keep the values of an earlier talent, so they mean
    // nothing while the cost panel is hidden.
    if (!next) return;
    m_GoldCost = next->price;
    m_SkillPointCost = next->point;
    m_TextGoldCost->SetText(m_GoldCost.ToString3());
    m_TextGoldCost->SetColor(Profile().IsEnoughGold(m_GoldCost) ? kAffordable : kTooDear);
    m_TextSkillCost->SetText(std::to_string(m_SkillPointCost));
    m_TextSkillCost->SetColor(Profile().IsEnoughSkillPoint(m_SkillPointCost) ? kAffordable : kTooDear);
}

void PopupSkillTree::OnDescriptionUpdate(const UISkill& skill) {
    const auto record = skill.GetSkillData();
    if (const SkillConfig* config = skill.GetSkillConfig())
        m_UISkillTreeDetails->Setup(skill.m_SkillID, IconOf(skill), record ? record->p : 0, *config);
}

bool PopupSkillTree::IsAvailableUpgrade() const {
    return Profile().IsEnoughSkillPoint(m_SkillPointCost) && Profile().IsEnoughGold(m_GoldCost);
}

void PopupSkillTree::OnSkillUpgrade(std::shared_ptr<SkillData> data) {
    // By its own price: the one shown may still be another talent's.
    if (!CanLearn(data.get())) return;
    // Selecting first loads this talent's price into the stored costs and sets m_UISelectedSkill,
    // which the confirm dialog needs.
    OnSkillSelected(data->id);
    OnOpenConfirmDialog();
}

void PopupSkillTree::OnOpenConfirmDialog() {
    m_PanelConfirmLearnSkill->SetActive(true);
    m_ImageConfirmSkill->SetSprite(IconOf(*m_UISelectedSkill));
}

void PopupSkillTree::OnConfirmLearn() {
    // Read before the panel is hidden. A second confirm finds the panel inactive and returns, so
    // one question cannot be paid for twice.
    const bool wasAsked = m_PanelConfirmLearnSkill->IsActiveSelf();
    m_PanelConfirmLearnSkill->SetActive(false);
    const auto record = Profile().GetSkillDataByID(m_UISelectedSkill->m_ID);
    // CanLearn tests the talent's own next price, and IsAvailableUpgrade tests the stored price
    // that SpendSkillPoint will charge.
    if (!wasAsked || !CanLearn(record.get()) || !IsAvailableUpgrade()) return;
    // Payment comes before the reselection below, which replaces the stored costs with those of
    // the following level.
    SpendSkillPoint();
    UpgradeSkillByID(record->id);
    Profile().SaveDataToLocal(false);
    OnCharacterSkillChange();
    EventManager::TriggerEvent(Keys::UpdateEquipment);
    OnSkillSelected(record->id);
}

void PopupSkillTree::SpendSkillPoint() {
    Profile().SpendSkillPoint(m_SkillPointCost);
    Profile().ConsumeGold(m_GoldCost);
}

void PopupSkillTree::UpgradeSkillByID(int id) {
    // The upgrade itself happens inside the argument of the log call, so removing the logging line
    // would also stop talents from gaining levels.
    AnalysticManager::Instance()->LogLearnSkillPoint(Profile().UpgradeSkillDataByID(id), id);
}

void PopupSkillTree::ResetSkill() { Profile().ResetSkillData(); }

}  // namespace game
