/*
 * Strolls at a fixed height until attack 1 can be used, then makes a run of passes and a volley
 * before it strolls again. `AttackID` is the count that decides when the run ends, and it moves on
 * at the exit of both states.
 */
#include "enemies/minibosses/MiniBoss17.h"

#include "enemies/framework/EnemyAttackBehavior.h"

namespace game {
namespace {

constexpr float kHeight = 1;
constexpr float kShortestPass = 10;
constexpr float kAimTime = 0.5f;
constexpr float kAimSpeed = 500;
constexpr float kPassFactor = 4;
constexpr float kAttackTime = 1;
constexpr Stroll kStroll{.radius = 6, .minDistance = 5};

}  // namespace

void MiniBoss17::BattleCry() {
    Boss::BattleCry();
    SetHeight(kHeight);
}

void MiniBoss17::CountMove() {
    // A pass that ends at 0 or 1 leads to another, and one that ends at 2 to the volley. The
    // volley itself uses up the 0, so the first run has three passes and later ones two.
    AttackID = (AttackID + 1) % 3;
    ReloadAll();
}

void MiniBoss17::OnRandomMoveStart() {
    StartSlideStroll(kStroll);
    m_TargetingPos.y = kHeight;
}

void MiniBoss17::OnRandomMoveExecute() {
    if (CanAttack(1)) return ChangeState(EnemyChaseState);
    if (SlideStroll()) ChangeState(EnemyMoveRandomState);
}

void MiniBoss17::OnChaseStart() {
    Halt();
    const Vec3 toHero = engine::WithY(HeroPosition(), kHeight) - Position();
    // With the hero 4 away the pass is 10 long and ends 6 beyond; with the hero 15 away it ends at
    // the hero. A wall can still shorten it.
    const Vec3 end = Position() + engine::Normalized(toHero) * std::max(kShortestPass, engine::Length(toHero));
    m_TargetingPos = engine::WithY(CutAtWall(end), kHeight);
    m_TurningTime = kAimTime;
    m_Attacked = false;
}

void MiniBoss17::OnChaseExecute() {
    if (IsStillTurning(kAimSpeed)) return;
    if (HasArrived()) {
        // Attack 1 was started once for the whole pass and has to be stopped at its end.
        Behavior(1).StopAttack();
        return ChangeState(AttackID > 1 ? EnemyAttackState : EnemyChaseState);
    }
    m_IsMoving = true;
    Slide(kPassFactor);
    if (BeginAttackOnce()) Fire(1);
}

void MiniBoss17::OnAttackStart() {
    Halt();
    StartTimedAttack(kAttackTime);
}

void MiniBoss17::OnAttackExecute() {
    if (BeginAttackOnce()) Event_Attack();
    if (WaitOutAttack()) ChangeState(EnemyMoveRandomState);
}

}  // namespace game
