/*
 * Drifts a combat pet between random points round the hero and gives derived drones the means to
 * aim and fire. `EachFrame` updates the state machine, whose global state runs `OnRunning` for the
 * movement, while the wait, attack and push-back states call hooks that are empty here.
 * `BindCharacter` has to come before any following, as `OnRunning` stops short without a hero.
 * `InitDrone` has to come before any firing, as only the weapons armed there are run or fired.
 */
#include "match/pets/Drone.h"

#include "config/GameData.h"
#include "core/Utilss.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "match/weapons/Weapon.h"

namespace game {
namespace {

constexpr int kLeastRadius = 3;
constexpr int kMostRadius = 5;
constexpr float kLeastHop = 3;
constexpr int kTries = 30;
constexpr float kArrivalDistance = 0.1f;
constexpr float kTurnSpeed = 200;

}  // namespace

const State<Drone> Drone::DroneGlobalState{nullptr, &Drone::OnRunning, nullptr, Handles::Everything};
const State<Drone> Drone::DroneWaitState{&Drone::OnWaitStart, &Drone::OnWaitExecute, nullptr, Handles::MoveOrders};
const State<Drone> Drone::DroneAttackState{nullptr, &Drone::OnAttackExecute, nullptr};
const State<Drone> Drone::DronePushBackState{&Drone::OnPushBackStart, &Drone::OnPushBackExecute,
                                             &Drone::OnPushBackExit};

void Drone::Describe(Fields<Drone>& fields) {
    fields.Inherit<Creature>();
    fields("m_DroneID", &Drone::m_DroneID);
    fields("m_Weapons", &Drone::m_Weapons);
}

void Drone::Init() {
    Creature::Init();
    InitStateMachine();
}

void Drone::InitStateMachine() {
    m_StateMachine.SetCurrentState(DroneWaitState);
    m_StateMachine.SetGlobalState(DroneGlobalState);
}

void Drone::InitDrone(int, const std::vector<int>& weaponIDs) {
    // Starting from an empty list lets a second call replace the weapons in use instead of adding
    // to them.
    m_ArmedWeapons.clear();
    // The shorter list sets the limit: three weapons and two ids leave the third weapon unarmed.
    for (size_t i = 0; i < std::min(m_Weapons.size(), weaponIDs.size()); ++i) {
        const WeaponConfigData* config = GameData::Instance()->GetDroneWeaponConfigData(weaponIDs[i]);
        if (!config) continue;
        m_Weapons[i]->Init(config->id, 1, 1, this, nullptr);
        m_Weapons[i]->InitWeapon(*config);
        m_ArmedWeapons.push_back(m_Weapons[i]);
    }
}

void Drone::BindCharacter(Ref<Character> character, std::optional<DronePoint> dronePoint) {
    m_Character = character;
    m_DronePoint = dronePoint;
    // `OnRunning` steers by this point from its first run with a hero, so it must be set now. The
    // hero must not be empty, because his position is read here.
    PickRingPoint();
}

void Drone::OnRunning() {
    Creature::OnRunning();
    if (!m_Character) return;
    m_DelayFollow -= Time::Delta();
    // The rest is counted from the choice of a point, not from arrival: a trip longer than
    // `kRestTime` is followed by the next one at once, a shorter one waits out the remainder.
    if (m_DelayFollow <= 0 && Recovered()) {
        m_DelayFollow = kRestTime;
        PickRingPoint();
    }
    // Covers a share of the remaining way, so the drone slows as it nears: with 4 units to go and
    // a frame of 0.02 seconds it moves 0.08. It takes nearly 4 seconds to come within
    // `kArrivalDistance`, and does not land exactly on the point, hence that margin.
    SetPosition(engine::Lerp(Position(), m_CurrentTargetPos, Time::Delta()));
}

void Drone::OnWeaponRunning() {
    for (const auto& weapon : m_ArmedWeapons) weapon->OnRunning(Time::Delta());
}

void Drone::OnAimingTarget() {
    if (!m_Target) return;
    const Vec3 offset = m_Target->Position() - Position();
    // A zero offset gives no direction to look in.
    if (offset == Vec3(0)) return;
    SetRotation(engine::RotateTowards(Rotation(), engine::LookRotation(offset), kTurnSpeed * Time::Delta()));
}

void Drone::Attack() {
    for (const auto& weapon : m_ArmedWeapons) {
        if (weapon->IsReadyToShoot()) weapon->Fire();
    }
}

void Drone::PickRingPoint() {
    // The `+ 1` lets the largest radius, 5, be drawn as well.
    const auto radius = static_cast<float>(engine::Random::Range(kLeastRadius, kMostRadius + 1));
    m_CurrentTargetPos = AIRandomNavmeshLocation(m_Character->Position(), radius, kLeastHop);
}

bool Drone::Recovered() const { return engine::Distance(Position(), m_CurrentTargetPos) <= kArrivalDistance; }

// The least distance is measured from the drone, not from `root`, and only after a wall has
// shortened the way, since a cut-off hop may be too small. If all tries fail the drone keeps its
// place, which counts as arrived, so it tries again after the rest.
Vec3 Drone::AIRandomNavmeshLocation(Vec3 root, float radius, float mindistance) const {
    for (int attempt = 0; attempt < kTries; ++attempt) {
        Vec3 point = engine::WithY(Utilss::AIRandomLocation(root, radius), Position().y);
        if (IsHitWall(point)) point = GetHitPointWall(point);
        if (GetDistanceToTarget(point) >= mindistance) return point;
    }
    return Position();
}

// Leaves height out, so only movement across the ground counts towards the least hop.
float Drone::GetDistanceToTarget(Vec3 target) const { return engine::Length(engine::Flat(target - Position())); }

Vec3 Drone::FindRandomPostArounCharacter(Vec3 root, float radius) const {
    return Utilss::AIRandomLocation(root, radius) + engine::kUp * (m_DronePoint ? m_DronePoint->point.y : 0);
}

bool Drone::IsHitWall(Vec3 target) const {
    if (m_LandType == LandType::FLYING &&
        engine::Physics::Linecast(Position(), target, engine::Layers::Mask({"WallTrigger"}))) {
        Log::Info("Hit Wall Trigger");
    }
    return engine::NavMesh::Raycast(Position(), target).has_value();
}

Vec3 Drone::GetHitPointWall(Vec3 target) const {
    // A clear way gives back the target itself, at the drone's height.
    return engine::WithY(engine::NavMesh::Raycast(Position(), target).value_or(target), Position().y);
}

}  // namespace game
