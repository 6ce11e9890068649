#include "Game.h"
#include "match/bullets/Bullet.h"

namespace game {

void RegisterBulletComponents() { engine::Register<Bullet>(); }

}  // namespace game
