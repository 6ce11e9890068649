/*
 * Strolls until the line to the hero has been clear once and attack 0 is ready, then charges. The
 * charge is played out over many calls of OnAttackExecute: turn, show the warning, start the
 * animation, slide, rest. The slide waits for Event_AttackExcute, which Describe registers by name
 * and which also takes the warning down.
 */
#include "enemies/regular/splitters/Enemy39.h"

#include "core/Utilss.h"
#include "engine/scene/Animator.h"

namespace game {
namespace {

constexpr float kWarningTime = 0.5f;
constexpr float kChargeFactor = 3;
constexpr float kRestTime = 1;
constexpr Stroll kStroll{.radius = 4, .minDistance = 3, .time = 3, .arrival = 0.15f};

}  // namespace

void Enemy39::Describe(Fields<Enemy39>& fields) {
    fields.Inherit<Enemy>();
    fields("WarningFastMove", &Enemy39::WarningFastMove);
    fields.Operation("Event_AttackExcute", &Enemy39::Event_AttackExcute);
}

void Enemy39::Dead() {
    Enemy::Dead();
    WarningFastMove->SetActive(false);
    CloneEnemy();
}

void Enemy39::CloneEnemy() {
    const Ref<Enemy> snowball = ReleaseEnemy("Enemy38_SnowBall");
    if (!snowball) return;
    snowball->GetObject().SetLocalScale(1);
    snowball->BattleCry();
}

void Enemy39::OnRandomMoveStart() {
    StartSlideStroll(kStroll);
    IsEnableFastMove = false;
}

void Enemy39::OnRandomMoveExecute() {
    const bool isOver = SlideStroll();
    // Once true, this holds for the rest of the stroll, so the charge may start after the hero has
    // gone behind a wall again.
    IsEnableFastMove = IsEnableFastMove || HasClearLine();
    if (IsEnableFastMove && CanAttack(0)) return ChangeState(EnemyAttackState);
    if (isOver) ChangeState(EnemyMoveRandomState);
}

bool Enemy39::HasClearLine() const {
    const Vec3 hero = GetTargetPlayer();
    // A wall in between still counts as clear when it is hit within kArrived of the hero.
    return !IsHitWall(hero) || engine::Distance(Utilss::GetHitPointWall(Position(), hero), hero) <= kArrived;
}

void Enemy39::OnAttackStart() {
    AimAndAttack(kRestTime);
    m_BreakingTime = kWarningTime;
}

void Enemy39::OnAttackExecute() {
    if (IsStillTurning()) return;
    if (m_BreakingTime > 0) {
        WarningFastMove->SetActive(true);
        CountDown(m_BreakingTime);
        return;
    }
    if (BeginAttackOnce()) {
        SetTrigger("IsAttack");
        m_Animator->SetBool("IsAttacking", true);
    }
    if (!m_IsMoving) return;
    Slide(kChargeFactor);
    if (!HasArrived()) return;
    m_Animator->SetBool("IsAttacking", false);
    // Counted only after arrival, so this is a pause at the end of the charge.
    if (CountDown(m_TrackingTime)) ChangeState(EnemyMoveRandomState);
}

void Enemy39::Event_AttackExcute() {
    m_IsMoving = true;
    WarningFastMove->SetActive(false);
}

}  // namespace game
