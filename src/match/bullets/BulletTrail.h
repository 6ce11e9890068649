#pragma once

#include "match/bullets/Bullet.h"

namespace game {

/// A shot with a trail. A trail clears itself when its shot returns to the pool, so nothing is left to do here.
class BulletTrail : public Bullet {};

}  // namespace game
