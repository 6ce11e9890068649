/*
 * Registers the regular enemies with the engine in a single call, which brings together the
 * classes of all the behaviour families included here.
 */
#include "Game.h"
#include "enemies/regular/chasers/Enemy1.h"
#include "enemies/regular/chasers/Enemy11.h"
#include "enemies/regular/chasers/Enemy14.h"
#include "enemies/regular/chasers/Enemy29.h"
#include "enemies/regular/chasers/Enemy32.h"
#include "enemies/regular/chasers/Enemy5.h"
#include "enemies/regular/chasers/Enemy6.h"
#include "enemies/regular/chasers/EnemyGoblinTank1.h"
#include "enemies/regular/chasers/Rammers.h"
#include "enemies/regular/gunners/Enemy24.h"
#include "enemies/regular/gunners/Enemy3.h"
#include "enemies/regular/gunners/Enemy31.h"
#include "enemies/regular/gunners/Enemy4.h"
#include "enemies/regular/gunners/Enemy8.h"
#include "enemies/regular/jumpers/Enemy2.h"
#include "enemies/regular/jumpers/Enemy30.h"
#include "enemies/regular/jumpers/Jumpers.h"
#include "enemies/regular/roamers/Enemy10.h"
#include "enemies/regular/roamers/Enemy16.h"
#include "enemies/regular/roamers/Enemy21.h"
#include "enemies/regular/roamers/Enemy22.h"
#include "enemies/regular/roamers/Enemy27.h"
#include "enemies/regular/roamers/Enemy34.h"
#include "enemies/regular/roamers/Enemy35.h"
#include "enemies/regular/roamers/Enemy36.h"
#include "enemies/regular/roamers/PausingShooters.h"
#include "enemies/regular/splitters/Enemy39.h"
#include "enemies/regular/splitters/Enemy7.h"
#include "enemies/regular/splitters/Enemy9.h"
#include "enemies/regular/teleporters/Enemy12.h"
#include "enemies/regular/turrets/Enemy13.h"
#include "enemies/regular/turrets/Enemy28.h"
#include "enemies/regular/turrets/Enemy40.h"
#include "enemies/regular/wanderers/Enemy17.h"
#include "enemies/regular/wanderers/Wanderers.h"

namespace game {

void RegisterRegularEnemyComponents() {
    // The list runs by number, with gaps at 19 and 37, and ends with the named types. Some
    // entries, such as Enemy0, Enemy15 and EnemyW1_Spider, have no include of the same name and
    // come in through another header, so check this list before dropping an include. The shared
    // bases Chaser and Prowler are absent, while Enemy1 is listed although Enemy11 and Enemy14
    // derive from it, since it is also an enemy in its own right.
    engine::Register<Enemy0, Enemy1, Enemy2, Enemy3, Enemy4, Enemy5, Enemy6, Enemy7, Enemy8, Enemy9, Enemy10, Enemy11,
                     Enemy12, Enemy13, Enemy14, Enemy15, Enemy16, Enemy17, Enemy18, Enemy20, Enemy21, Enemy22, Enemy23,
                     Enemy24, Enemy25, Enemy26, Enemy27, Enemy28, Enemy29, Enemy30, Enemy31, Enemy32, Enemy33, Enemy34,
                     Enemy35, Enemy36, Enemy38, Enemy39, Enemy40, EnemyGoblinTank1, EnemyW1_Spider>();
}

}  // namespace game
