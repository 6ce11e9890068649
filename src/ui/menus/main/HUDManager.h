/*
 * Declares the bar that shows gold and gems and gives other code, through a shared instance, the
 * places of its gold, gem and energy icons. WhenCreated sets that instance, so it is empty before
 * the first bar is created.
 */
#pragma once

#include "core/Engine.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace game {

/// The currency bar. Flying reward icons land on its three icons.
class HUDManager : public Component {
public:
    static void Describe(Fields<HUDManager>& fields);
    static Ref<HUDManager> Instance() { return m_Instance; }

    Vec3 GetGoldIconPosition() const { return m_GoldIcon->Position(); }
    Vec3 GetGemIconPosition() const { return m_GemIcon->Position(); }
    Vec3 GetEnergyIconPosition() const { return m_EnergyIcon->Position(); }

    void UpdateGold();
    void UpdateGem();
    void OnUpdateHUDUI();
    void OpenGoldTab();
    void OpenGemTab();
    void OpenEnergy();

private:
    void WhenCreated() override;
    // Reads both amounts afresh each time the bar is enabled, whatever events came before.
    void WhenEnabled() override { OnUpdateHUDUI(); }
    void WhenStarted() override;
    void EachFrame() override;

    static inline Ref<HUDManager> m_Instance;

    Ref<engine::Text> m_TextCoin, m_TextGem;
    Ref<engine::Button> m_ButtonCoin, m_ButtonGem, m_ButtonEnergy;
    Ref<Object> m_GoldIcon, m_GemIcon, m_EnergyIcon;
    Ref<engine::Animator> m_AnimatorGoldIcon, m_AnimatorGemIcon;
};

}  // namespace game
