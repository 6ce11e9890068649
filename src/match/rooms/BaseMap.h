#pragma once

#include "core/Engine.h"

namespace engine {
class Animator;
}

namespace game {

/// The place in which a room is fought: its gate, its borders, and how it is filmed and lit.
class BaseMap : public Component {
public:
    static void Describe(Fields<BaseMap>& fields);

    void OpenGate(bool isOpen);
    void HideGateCollider() { m_GateTriggerCollider->SetActive(false); }

    Ref<Object> m_PassGate;  ///< Active only while the gate is open.
    Template m_BakedLightPrefab;
    Ref<Object> m_MapTopTrans;
    Ref<Object> m_MapBottomTrans;
    Ref<Object> m_MapLeftTrans;
    Ref<Object> m_MapRightTrans;
    float m_CameraMaxZ = 0;
    float m_CameraMinZ = 0;
    /// Where the camera holds still in this room, to show all of it; without one it follows the hero.
    Ref<Object> m_CameraStand;
    bool IsUsingMapLight = false;

private:
    Ref<engine::Animator> m_GateAnimator;
    Ref<Object> m_GateCollider;  ///< Blocks the closed gate.
    Ref<Object> m_GateTriggerCollider;
};

}  // namespace game
