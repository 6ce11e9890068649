#include "match/bullets/LandingMark.h"

#include "core/PrefabManager.h"
#include "match/bullets/Bullet.h"

namespace game {

void LandingMark::ShowFor(Bullet& shell) {
    const std::optional<Vec3> point = shell.LandingPoint();
    if (!point) return;
    const auto mark = PrefabManager::Instance()->SpawnPool("LandingMark", *point)->GetComponent<LandingMark>();
    mark->m_Shell = &shell;
    mark->m_Point = *point;
}

void LandingMark::AfterFrame() {
    // The points are compared because the pool may have sent the same shell on another flight already.
    if (!m_Shell || m_Shell->LandingPoint() != m_Point) PrefabManager::Instance()->DespawnPool(&GetObject());
}

}  // namespace game
