/*
 * Binds a map's fields to their serialized names and switches its gate between open and closed.
 */
#include "match/rooms/BaseMap.h"

#include "engine/scene/Animator.h"

namespace game {

void BaseMap::Describe(Fields<BaseMap>& fields) {
    fields("m_GateAnimator", &BaseMap::m_GateAnimator);
    fields("m_PassGate", &BaseMap::m_PassGate);
    fields("m_GateCollider", &BaseMap::m_GateCollider);
    fields("m_GateTriggerCollider", &BaseMap::m_GateTriggerCollider);
    fields("m_BakedLightPrefab", &BaseMap::m_BakedLightPrefab);
    fields("m_MapTopTrans", &BaseMap::m_MapTopTrans);
    fields("m_MapBottomTrans", &BaseMap::m_MapBottomTrans);
    fields("m_MapLeftTrans", &BaseMap::m_MapLeftTrans);
    fields("m_MapRightTrans", &BaseMap::m_MapRightTrans);
    fields("m_CameraMaxZ", &BaseMap::m_CameraMaxZ);
    fields("m_CameraMinZ", &BaseMap::m_CameraMinZ);
    fields("m_CameraStand", &BaseMap::m_CameraStand);
    fields("IsUsingMapLight", &BaseMap::IsUsingMapLight);
}

void BaseMap::OpenGate(bool isOpen) {
    m_PassGate->SetActive(isOpen);
    // Always the inverse of the pass object, so each call leaves one of the two active.
    m_GateCollider->SetActive(!isOpen);
    // Switched on for both states, which undoes an earlier HideGateCollider.
    m_GateTriggerCollider->SetActive(true);
    // The animator is optional, and closing sets no trigger.
    if (m_GateAnimator && isOpen) m_GateAnimator->SetTrigger("Open");
}

}  // namespace game
