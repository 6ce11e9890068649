#pragma once

#include <vector>

#include "ui/popups/endless/SeasonPopup.h"

namespace game {

/// The door to the boss mode, in which the hero fights the one boss that is chosen here.
class PopupBossMode : public SeasonPopup {
public:
    static void Describe(Fields<PopupBossMode>& fields);

    void NxtBoss() { SelectBoss(currentBoss + 1); }
    void PreBoss() { SelectBoss(currentBoss - 1); }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void EnterMatch() override;
    void SelectBoss(int index);
    void SetupBoss();

    std::vector<Ref<Object>> m_BossList;  ///< In the order of the boss mode's rooms.
    Ref<engine::Button> m_PreBoss, m_NextBoss;
    Ref<engine::Text> m_BossName;

    int currentBoss = 0;
};

/// A boss on show: the model of its template, without anything that fights, scaled to stand one unit tall.
class BossFigure : public Component {
public:
    static void Describe(Fields<BossFigure>& fields) { fields("m_Enemy", &BossFigure::m_Enemy); }

private:
    void WhenCreated() override;

    Template m_Enemy;
};

}  // namespace game
