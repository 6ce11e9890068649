#pragma once

#include <string>
#include <vector>

#include "match/patterns/ShootPattern.h"

namespace game {

/// A lasting beam with no bullets, which hits whatever blocks it in every frame.
class SPRaycast : public ShootPattern {
public:
    static void Describe(Fields<SPRaycast>& fields);

    void Shoot() override { m_IsShoot = true; }
    void StopShot() override { m_IsShoot = false; }

private:
    void WhenDisabled() override { StopShot(); }
    void EachFrame() override;

    Ref<Object> m_StartPos;
    Ref<Object> m_EndPos;
    std::vector<std::string> m_LayerMask{"HeroBody"};
    bool m_IsShoot = false;
};

}  // namespace game
