#pragma once

#include "enemies/framework/Boss.h"

namespace game {

/// From afar it charges or leaps at the hero, with a warning for each; from near by it walks off and fires.
class MiniBoss4 : public Boss {
public:
    static void Describe(Fields<MiniBoss4>& fields);

    MiniBoss4() : Boss(1.7f) {}

private:
    void InitData() override;
    void OnDeadStart() override;
    void OnControlStart() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnJumpStart() override;
    void OnJumpExecute() override;
    void HideWarnings();

    Ref<Object> m_JumpWarning;
    Ref<Object> m_FastMoveWarning;
    bool m_IsShotDue = false;  ///< At the end of this stroll.
};

}  // namespace game
