#pragma once

#include "match/bullets/BulletTrail.h"

namespace game {

/// A cluster bomb, which bursts into three shells where it lands. One that hits the hero first does not burst.
class Bullet16 : public BulletTrail {
    void WhenTriggerEntered(Collider& other) override;
    void OnExplode();
};

}  // namespace game
