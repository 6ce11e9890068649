#pragma once

#include "config/HeroRecords.h"
#include "core/Engine.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

/// A developer's panel for trying other speeds on Hank. Its changes last until the game ends.
class PanelCharacterEditor : public Component {
public:
    static void Describe(Fields<PanelCharacterEditor>& fields);

    /// Changes nothing unless both fields hold a number.
    void Save();
    void Restart();

private:
    void WhenEnabled() override;

    Ref<engine::Text> m_TextName, m_TextHP, m_TextShield;
    Ref<engine::InputField> m_InputMoveSpeed, m_InputRechargeShieldRate;
    CharacterDataConfig m_CharacterDataConfig;
};

}  // namespace game
