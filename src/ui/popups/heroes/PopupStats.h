#pragma once

#include "core/GameEnums.h"
#include "core/UICanvas.h"

namespace engine {
class Text;
}

namespace game {

/// A sheet of one owned hero's combat values, with his equipment and the talents counted in.
class PopupStats : public UICanvas {
public:
    static void Describe(Fields<PopupStats>& fields);

    void Setup(CharacterType characterType);

private:
    void WhenCreated() override;

    Ref<engine::Text> m_TextAttack, m_TextHP, m_TextShield;
    Ref<engine::Text> m_TextCriticalChance, m_TextCriticalDamage, m_TextBossDamage, m_TextShieldRegen, m_TextEvade;
    Ref<engine::Text> m_TextAllDamageReduce, m_TextBulletDamageReduce, m_TextImpactDamageReduce;
};

}  // namespace game
