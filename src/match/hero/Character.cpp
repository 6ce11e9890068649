/*
 * Runs the hero frame by frame: he moves, turns, picks a target and fires. EachFrame updates the
 * state machine, whose global state runs OnRunning for timers, weapons and detection, and whose
 * control state runs OnControlExecute for movement. The two halves meet in shared fields:
 * detection sets m_Target and the turning speed, TurnTowards sets IsAimingToTarget, and Fire needs
 * both a target and that aim.
 */
#include "match/hero/Character.h"

#include "core/IngameEntityManager.h"
#include "core/Keys.h"
#include "core/Utilss.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Animator.h"
#include "engine/scene/World.h"
#include "match/flow/IngameManager.h"
#include "match/weapons/Weapon.h"

namespace game {
namespace {

constexpr float kAimingRotateSpeed = 15;
constexpr float kFreeRotateSpeed = 60;
constexpr float kAimTolerance = 10;  ///< Degrees.
constexpr float kTurnSnap = 1;       ///< Degrees.
constexpr float kPointerSight = 50;  ///< How far off an enemy is still pointed at.
constexpr float kPointerDistance = 7;
constexpr Vec3 kOutOfSight{1000, 1000, 1000};

}  // namespace

const State<Character> Character::CharacterGlobalState{nullptr, &Character::OnRunning, nullptr, Handles::Everything};
const State<Character> Character::CharacterControlState{nullptr, &Character::OnControlExecute, nullptr};
const State<Character> Character::CharacterWaitState{nullptr, nullptr, nullptr, Handles::MoveOrders};
const State<Character> Character::CharacterDeadState{nullptr, nullptr, nullptr};

void Character::Describe(Fields<Character>& fields) {
    fields.Inherit<Creature>();
    fields("m_HealthBarPos", &Character::m_HealthBarPos);
    fields("m_OverchargeEffect", &Character::m_OverchargeEffect);
    fields("m_WeaponHolderPoint1", &Character::m_WeaponHolderPoint1);
    fields("m_WeaponHolderPoint2", &Character::m_WeaponHolderPoint2);
    fields("m_EquipmentParent", &Character::m_EquipmentParent);
    fields("m_WingHolder", &Character::m_WingHolder);
    fields("m_DetectArea", &Character::m_DetectArea);
    fields("m_DirectionIcon", &Character::m_DirectionIcon);
}

void Character::Init() {
    InitStateMachine();
    m_DronePoints = {{1, {1.5f, 1, 1.5f}}, {2, {-1.5f, 1, 1.5f}}, {3, {-1.5f, 1, -1.5f}}, {4, {1.5f, 1, -1.5f}}};
}

// He starts in the wait state, which has no step of its own, so OnControlExecute does not move him
// until the control state is entered.
void Character::InitStateMachine() {
    m_StateMachine.SetControlState(CharacterControlState);
    m_StateMachine.SetCurrentState(CharacterWaitState);
    m_StateMachine.SetGlobalState(CharacterGlobalState);
}

void Character::EachFrame() {
    m_StateMachine.Update();
    if (engine::Use<engine::Input>().WasPressed(engine::Key::D)) IngameLevelUp(1);
}

void Character::WhenTriggerEntered(Collider& other) {
    if (other.HasTag(Keys::Tags_Gate)) IngameManager::Instance()->PassRoom();
}

void Character::TriggerAnimator(std::string_view name) { m_Animator->SetTrigger(name); }

void Character::OnRunning() {
    // His invulnerability stops running out too, which is what keeps him from dying twice.
    if (IsDead()) return;
    const float dt = Time::Delta();
    // Counted down before OnDetectingEnemy, so the search resumes in the very frame the pause runs
    // out.
    if (IsPauseDetect) {
        m_PauseDetectTime -= dt;
        IsPauseDetect = m_PauseDetectTime > 0;
    }
    Creature::OnRunning();
    if (m_TakeDamageImmunityDuration > 0) m_TakeDamageImmunityDuration -= dt;
    OnOvercharging(dt);
    // Weapons run before detection, so they work with the target found in an earlier frame.
    OnWeaponRunning(dt);
    OnRechargingShield(dt);
    OnChargingEnergy(dt);
    OnDetectingEnemy();
    OnBuffRunning();
}

void Character::OnWeaponRunning(float deltaTime) {
    // Holding the attack also stops the teleport countdown below.
    if (IsHoldingAttack) return;
    for (const auto& weapon : m_Weapons) {
        weapon->OnRunning(deltaTime);
        if (weapon->IsReadyToShoot()) Fire();
    }
    m_OverchargeTeleTime -= deltaTime;
}

// A loaded weapon first triggers the animation, frame after frame if need be, and goes off only
// once IsWeaponRaised() is true. Shots go straight ahead and not at the target, hence the demand
// that he be aimed.
void Character::Fire() {
    if (!m_Target || !IsAimingToTarget) return;
    for (const auto& weapon : m_Weapons) {
        if (!weapon->IsReadyToShoot()) continue;
        weapon->SetFireDirection(GetFireDirection());
        TriggerAnimator("Fire");
        if (IsWeaponRaised()) weapon->Fire();
    }
}

void Character::PauseDetect(bool isPause, float time) {
    m_Target = nullptr;
    IsPauseDetect = isPause;
    m_PauseDetectTime = time;
}

void Character::SetIsInCombat(bool isInCombat) {
    IsInCombat = isInCombat;
    // The next fight has to wait for the animation to raise the weapon again.
    if (!isInCombat) IsReadyShoot = false;
}

void Character::OnDetectingEnemy() {
    if (IsPauseDetect) return;
    // Standing still, he keeps a living target even if another enemy comes closer; running, he
    // picks the nearest again each frame.
    if (!m_Target || m_Target->IsDead() || IsRunning) {
        m_Target = IngameEntityManager::Instance()->GetNearestEnemy(Position(), m_AttackRange);
    }
    if (m_Target && engine::Distance(m_Target->Position(), Position()) > m_AttackRange) {
        m_Target = nullptr;
        return;
    }

    const Ref<Object> target = m_Target ? &m_Target->GetObject() : nullptr;
    SetIsInCombat(static_cast<bool>(target));
    m_RotateSpeed = target ? kAimingRotateSpeed : kFreeRotateSpeed;
    // Targets of another type are still shot at, but they are not offered to the screen as the one
    // whose health it shows.
    m_TargetedDestructibleObject = target && m_Target->m_IngameType == IngameType::ENEMY ? target : nullptr;
    SetFireWeaponTarget(target);
    IngameManager::Instance()->SetTargetPosition(target ? target->Position() : kOutOfSight);
    m_Animator->SetBool("IsInCombat", IsInCombat);

    const std::optional<Vec3> goal = IsInCombat ? std::nullopt : FindNextGoal();
    ShowDirectionIcon(goal.has_value());
    if (goal) SetDirectionIcon(*goal);
}

void Character::SetFireWeaponTarget(Ref<Object> target) {
    for (const auto& weapon : m_Weapons) weapon->m_FireTarget = target;
}

// An enemy in sight comes first, then the gate of a cleared room, or else the nearest point that
// has yet to spawn. Between rooms there may be no goal at all, and the icon is hidden.
std::optional<Vec3> Character::FindNextGoal() const {
    if (const auto enemy = IngameEntityManager::Instance()->GetNearestEnemy(Position(), kPointerSight)) {
        return enemy->Position();
    }
    const auto match = IngameManager::Instance();
    const Ref<Object> place = match->IsClearRoom ? match->GetRoomGate() : match->GetNearestUnSpawnedPoint(GetObject());
    return place ? std::optional(place->Position()) : std::nullopt;
}

void Character::SetDirectionIcon(Vec3 target) {
    const Vec3 direction = engine::Normalized(engine::Flat(target - Position()));
    m_DirectionIcon->SetPosition(Position() + direction * kPointerDistance);
    // Looks at the goal from the hero's own height, so the icon does not tilt towards higher or
    // lower ground.
    m_DirectionIcon->LookAt(engine::WithY(target, Position().y));
}

void Character::OnControlExecute() {
    if (IsDead()) return;
    // Normalized, so a diagonal is no faster than a straight line and a half-pushed stick still
    // gives full speed.
    m_Rigidbody->SetVelocity(engine::Normalized(m_InputMovement) * GetMovement().GetMoveSpeed());
    IsRunning = m_InputMovement.x != 0 || m_InputMovement.z != 0;
    m_Animator->SetBool("IsRun", IsRunning);

    const Vec3 toTarget = m_Target ? engine::Flat(m_Target->Position() - Position()) : engine::kZero;
    bool isBacking = false;
    if (IsRunning) {
        const Vec3 facing = m_Target && !m_Target->IsDead() ? toTarget : m_InputMovement;
        TurnTowards(facing);
        // With an enemy to the north and the stick to the south the angle is 180, so VelY becomes
        // -1; a sidestep at exactly 90 still counts as forwards.
        isBacking = Utilss::AngleBetweenVectors({facing.x, facing.z}, {m_InputMovement.x, m_InputMovement.z}) > 90;
    } else if (m_Target) {
        // A zero vector has no direction to look in, so right on top of the target he keeps his
        // heading.
        TurnTowards(toTarget == engine::kZero ? Forward() : toTarget);
    }
    m_Animator->SetFloat("VelY", isBacking ? -1 : 1);
}

void Character::TurnTowards(Vec3 direction) {
    const Quat wanted = engine::LookRotation(direction);
    // Turns by a share of what is left: at speed 15 and a frame of 0.02 seconds that is 0.3, so 90
    // degrees shrink to 63.
    const Quat turned = engine::Slerp(Rotation(), wanted, Time::Delta() * m_RotateSpeed);
    // The angles below are not wrapped, so a turn that only ever neared north from the left would never count as aimed.
    SetRotation(engine::Angle(turned, wanted) < kTurnSnap ? wanted : turned);
    IsAimingToTarget = std::abs(engine::ToEuler(wanted).y - GetObject().EulerAngles().y) < kAimTolerance;
}

}  // namespace game
