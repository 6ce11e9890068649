/*
 * Lets a developer tune one hero's move speed and shield recharge while the game runs. Enabling
 * the panel loads the hero's configuration into a member and fills the fields from it. `Save` puts
 * the two typed numbers into that member and hands the whole configuration back to `GameData`, so
 * it relies on the panel having been enabled first.
 */
#include "dev/PanelCharacterEditor.h"

#include "config/GameData.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "engine/base/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

void PanelCharacterEditor::Describe(Fields<PanelCharacterEditor>& fields) {
    fields("m_TextName", &PanelCharacterEditor::m_TextName);
    fields("m_TextHP", &PanelCharacterEditor::m_TextHP);
    fields("m_TextShield", &PanelCharacterEditor::m_TextShield);
    fields("m_InputMoveSpeed", &PanelCharacterEditor::m_InputMoveSpeed);
    fields("m_InputRechargeShieldRate", &PanelCharacterEditor::m_InputRechargeShieldRate);
    fields.Operation("Save", &PanelCharacterEditor::Save);
    fields.Operation("Restart", &PanelCharacterEditor::Restart);
}

void PanelCharacterEditor::WhenEnabled() {
    // Read again each time the panel opens, which replaces typed text that was not saved.
    m_CharacterDataConfig = GameData::Instance()->GetCharacterDataConfig(CharacterType::HANK);
    m_TextName->SetText(m_CharacterDataConfig.name);
    m_TextHP->SetText(engine::ToText(m_CharacterDataConfig.baseHealthPoint));
    m_TextShield->SetText(engine::ToText(m_CharacterDataConfig.baseShieldPoint));
    m_InputMoveSpeed->SetText(engine::ToText(m_CharacterDataConfig.moveSpeed));
    m_InputRechargeShieldRate->SetText(engine::ToText(m_CharacterDataConfig.rechargeShieldRate));
}

void PanelCharacterEditor::Save() {
    const auto moveSpeed = engine::ParseFloat(m_InputMoveSpeed->GetText());
    const auto rechargeRate = engine::ParseFloat(m_InputRechargeShieldRate->GetText());
    // Both fields are checked before either is stored, so one bad entry leaves the configuration
    // as it was. The test is for a missing number, not for zero, so a typed 0 is accepted.
    if (!moveSpeed || !rechargeRate) return Log::Warning("The hero was not changed: both fields must hold a number");
    m_CharacterDataConfig.moveSpeed = *moveSpeed;
    m_CharacterDataConfig.rechargeShieldRate = *rechargeRate;
    GameData::Instance()->SetCharacterDataConfig(m_CharacterDataConfig.id, m_CharacterDataConfig);
}

void PanelCharacterEditor::Restart() { GameManager::Instance()->Restart(); }

}  // namespace game
