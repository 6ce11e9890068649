/*
 * Runs a clock in `OnControlState` and, when it is out, takes the next skill from the stage's
 * order and enters its state. A charge or slam that starts out of reach hands over to the chase,
 * which calls `StartSkill` again once the hero is near enough. The counters have moved on by then,
 * so `m_CurrentSkill` alone remembers what to resume. What differs between the stages is kept in
 * `kStages`.
 */
#include "enemies/bosses/Boss1.h"

#include <span>

#include "core/Keys.h"
#include "core/PrefabManager.h"
#include "core/Utilss.h"
#include "enemies/framework/EnemyAttackBehavior.h"
#include "engine/physics/Collider.h"
#include "match/items/Traps.h"
#include "match/patterns/SpreadPatterns.h"

namespace game {
namespace {

// These values index the repeats, the pauses, the states in `StartSkill` and the boss's attacks,
// so their order must fit all four.
enum Skill { kShot, kCharge, kSlam };

struct Stage {
    std::span<const Skill> order;
    std::array<int, 3> repeats;   ///< By skill.
    std::array<float, 3> pauses;  ///< By skill, in seconds.
    int bullets;
    int ways;
};

constexpr Skill kFirstOrder[] = {kShot, kCharge};
constexpr Skill kSecondOrder[] = {kSlam, kShot, kCharge};
constexpr Skill kThirdOrder[] = {kShot, kSlam, kCharge};
// Repeats and pauses go by skill, not by place in the order. Stage two slams once, shoots twice
// and charges twice, with 2 seconds for each.
constexpr Stage kStages[] = {
    {.order = kFirstOrder, .repeats = {3, 1, 0}, .pauses = {3, 3, 3}, .bullets = 5, .ways = 5},
    {.order = kSecondOrder, .repeats = {2, 2, 1}, .pauses = {2, 2, 2}, .bullets = 14, .ways = 7},
    {.order = kThirdOrder, .repeats = {1, 4, 3}, .pauses = {1, 1, 2}, .bullets = 27, .ways = 9},
};

// At this speed the 10 units take 0.2 seconds, so the boss waits at the end for the rest of the
// half second.
constexpr float kDashingSpeed = 50;
constexpr float kDashingTime = 0.5f;
constexpr float kChargeLength = 10;
constexpr Jump kSlamJump{.height = 20, .duration = 1, .ease = engine::Ease::InExpo};

}  // namespace

void Boss1::InitData() {
    Boss::InitData();
    m_BossHpStage = {100, 50, 20, 0};
    m_CurrentSkill = m_CurrentSubState = m_CurrentSubSubState = 0;
    m_BehaviorTimer = 0;
}

// Touching such an object breaks off the current skill. The chase then starts the same one again
// when the hero is in reach.
void Boss1::WhenTriggerEntered(Collider& other) {
    const bool hasBegun = !IsInState(EnemyWaitState) && !IsInState(EnemyDelayState);
    if (hasBegun && !IsDead() && other.HasTag(Keys::Tags_Undestruction)) ChangeState(EnemyChaseState);
}

void Boss1::OnRunning() {
    Boss::OnRunning();
    OnControlState();
}

void Boss1::OnControlState() {
    // The chase is tested before `CountDown`, which is what stops the clock during one.
    if (IsDead() || IsInState(EnemyChaseState) || !CountDown(m_BehaviorTimer)) return;
    const Stage& stage = kStages[m_CurrentBossStage - 1];
    const auto fan = Behavior(kShot).Pattern().As<SpNWayShot>();
    fan->m_BulletAmount = stage.bullets;
    fan->SetWayNum(stage.ways);

    m_CurrentSkill = stage.order[m_CurrentSubState % stage.order.size()];
    m_BehaviorTimer = stage.pauses[m_CurrentSkill];
    StartSkill();
    // In stage one the count runs 1, 2, 3 over the shots, goes back to zero and moves the place to
    // the charge; after one charge the place wraps to the shots.
    if (++m_CurrentSubSubState < stage.repeats[m_CurrentSkill]) return;
    m_CurrentSubSubState = 0;
    m_CurrentSubState = (m_CurrentSubState + 1) % std::ssize(stage.order);
}

void Boss1::StartSkill() {
    ChangeState(*std::array{&EnemyAttackState, &BossAttackChargeState, &BossAttackJumpSlamState}[m_CurrentSkill]);
}

bool Boss1::IsHeroInReach() const {
    return InRangeAttack(Position(), HeroPosition(), Behavior(m_CurrentSkill).GetAttackRange());
}

void Boss1::OnAttackStart() {
    PlayAnim("attack2");
    Fire(kShot);
}

void Boss1::OnChargeStart() {
    if (!IsHeroInReach()) return ChangeState(EnemyChaseState);
    m_CurrentDashingTime = kDashingTime;
    OnShowEffect();
    PlayAnim("attack1");
    const Vec3 direction = engine::Normalized(engine::Flat(HeroPosition() - Position()));
    // With the hero on the same spot there is no direction, and without the fallback the charge
    // would go nowhere.
    const Vec3 end = Position() + (direction == engine::kZero ? engine::kForward : direction) * kChargeLength;
    // A wall that it touches already would not stop it.
    m_TargetingPos = engine::WithY(Utilss::ClaimPositionByBorder(end), Position().y);
    SpawnDashEffect();
}

void Boss1::OnChargeExecute() {
    if (CountDown(m_CurrentDashingTime)) {
        OnDisableEffect();
        return TurnToward(HeroPosition());
    }
    SetPosition(engine::MoveTowards(Position(), m_TargetingPos, kDashingSpeed * Time::Delta()));
    TurnToward(m_TargetingPos);
}

void Boss1::SpawnDashEffect() {
    const Ref<Object> effect = PrefabManager::Instance()->SpawnPool("BossDash", Position());
    if (!effect) return;
    effect->SetParent(&GetObject());
    effect->SetRotation(Rotation());
    ArmBlow(*effect);
}

void Boss1::ArmBlow(const Object& effect) const {
    if (const auto hit = effect.GetComponentInChildren<TrapSpike>(engine::Include::Inactive))
        hit->SetDamage(GetDamage());
}

void Boss1::OnJumpStart() {
    if (!IsHeroInReach()) return ChangeState(EnemyChaseState);
    PlayAnim("attack3");
    m_TargetingPos = HeroPosition();
    StartJump(kSlamJump).OnComplete([this] {
        ShakeCamera();
        if (const Ref<Object> slam = PrefabManager::Instance()->SpawnPool("BossSlam", Position())) ArmBlow(*slam);
    });
}

void Boss1::OnChaseStart() {
    PlayAnim("idle");
    AIEnableToMove();
}

void Boss1::OnChaseExecute() {
    AIMoveToTarget(HeroPosition());
    if (!IsHeroInReach()) return;
    // Walking is switched off first, because the charge sets the position itself.
    AIDisableToMove();
    StartSkill();
}

void Boss1::OnDeadStart() {
    Boss::OnDeadStart();
    PlayAnim("die");
}

}  // namespace game
