/*
 * Steers the hero through a match by the joystick, apart from a tap on an offered card. Play
 * decides once in three ticks: LookAround refreshes the room's map and the hazards, Steer picks a
 * goal, and a cost for each candidate heading weighs forecast danger against the wish to reach
 * that goal. The cheapest heading goes to PushStick as the stick's axes. LookAround has to run
 * before the rest, because the searches read m_Map and Danger reads m_Hazards. WatchHeadway closes
 * the loop: when he gets nowhere, traps drop out of the hazards for a while.
 */
#include "playtest/Autopilot.h"

#include <cmath>

#include "core/IngameEntityManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/rooms/GridRoom.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/items/IngameItem.h"
#include "match/items/Traps.h"
#include "match/rooms/Room.h"
#include "match/weapons/Weapon.h"
#include "match/weapons/WeaponKinds.h"
#include "playtest/Finger.h"
#include "playtest/Nodes.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

using engine::Distance;
using engine::Flat;
using engine::Normalized;
using engine::Ref;
using engine::Time;
using game::IngameManager;

// Also the time base for the velocities in LookAround, which take two looks to be this many ticks
// apart.
constexpr int kTicksPerDecision = 3;
constexpr int kDirections = 16;
constexpr float kForesight = 0.7f;  ///< Seconds.
constexpr float kForesightStep = 0.07f;
/// Anything faster was taken from its pool again, not moved.
constexpr float kFastestHazard = 45;

constexpr float kHeroRadius = 0.55f;
// The gap between the hero's edge and a hazard's below which Danger starts to rise.
constexpr float kMargin = 0.6f;
constexpr float kEnemyBerth = 0.9f;
constexpr float kDangerWeight = 6;
constexpr float kSteadiness = 0.1f;

constexpr float kHeadway = 2;
constexpr float kTrapPatience = 3;  ///< Seconds without headway.
constexpr float kDashTime = 1.5f;   ///< Seconds.

constexpr float kNearestStand = 3.5f;
constexpr float kShareOfRange = 0.8f;
constexpr float kFarSight = 100;
constexpr float kLootPatience = 10;  ///< Seconds after a room is cleared.
constexpr float kArrival = 0.4f;
constexpr float kStandArrival = 0.1f;
constexpr float kHalfDiagonal = 1.1f;  ///< Of a cell.
constexpr float kGateApproach = 1.5f;

/// A station's popup covers the joystick until a card is chosen.
void TakeOfferedDrone(Playtest& test) {
    const auto buttons = FindNodes("BtnSelect");
    if (!buttons.empty()) Tap(test, PositionOf(*buttons.front()));
}

/// How far from its middle a shot meets it.
float ReachOf(const engine::Component& body) {
    const auto collider = body.GetComponent<engine::Collider>();
    if (!collider) return 0;
    // The narrower side counts, so half sizes of 0.4 by 0.9 give 0.4.
    const engine::Vec3 half = collider->WorldGeometry().halfSize;
    return std::min(half.x, half.z);
}

bool IsTrap(const engine::Collider& collider) {
    return collider.GetComponent<game::Trap>() || collider.GetComponent<game::TrapSpike>() ||
           collider.GetComponent<game::Teleporter>();
}

}  // namespace

// A match that is neither won nor lost in the given time leaves the outcome at playing. Until
// there is a match with a hero, nothing is steered and eachTick is not called.
Autopilot::Outcome Autopilot::Play(Playtest& test, double seconds, const std::function<void()>& eachTick) {
    Autopilot pilot;
    Outcome outcome = Outcome::playing;
    test.WaitUntil(
        [&] {
            const Ref<IngameManager> match = IngameManager::Instance();
            if (!match || !match->CurrentCharacter()) return false;
            if (eachTick) eachTick();
            // Tested ahead of the decision interval, so the end is noticed on any tick; winning
            // and dying at once counts as won.
            if (match->IsWon() || match->IsPlayerDead()) {
                outcome = match->IsWon() ? Outcome::won : Outcome::fell;
                return true;
            }
            if (Time::Frame() % kTicksPerDecision != 0) return false;
            // The tap lifts the finger that holds the stick, so the push has to come after it to
            // press the stick anew.
            TakeOfferedDrone(test);
            // Steer needs a current room, since LookAround reads its grid; without one the stick
            // is let go.
            PushStick(match->CurrentRoom() ? pilot.Steer() : engine::Vec2(0));
            return false;
        },
        seconds);
    PushStick({0, 0});
    return outcome;
}

void Autopilot::LookAround() {
    const Ref<IngameManager> match = IngameManager::Instance();
    if (const Ref<game::Room> room = match->CurrentRoom(); m_Room != room) {
        m_Room = room;
        m_Map.emplace(room->GetComponentInChildren<engine::GridRoom>()->GetGrid());
    }
    // Moves along with the clock until the room is cleared and then stands still, which gives
    // NextLoot its starting point.
    if (!match->IsClearRoom) m_ClearedTime = Time::Now();

    const engine::LayerMask bodies = engine::Layers::Mask({"Enemy", "FlyingEnemy"});
    const engine::LayerMask harmful = bodies | engine::Layers::Mask({"EnemyShot"});
    const bool heedsTraps = Time::Now() >= m_DashEndTime;
    // The old sightings are taken out and the map starts empty, so a collider skipped in this look
    // has no past position in the next.
    const auto lastSeen = std::exchange(m_LastSeen, {});
    m_Hazards.clear();
    for (const engine::Object* root : engine::World::Current().Roots()) {
        for (engine::Collider* collider : root->GetComponentsInChildren<engine::Collider>()) {
            const engine::LayerMask layer = 1u << collider->GetObject().Layer();
            if (!collider->IsActiveAndEnabled()) continue;
            if (!(layer & harmful) && !(heedsTraps && IsTrap(*collider))) continue;
            const Vec3 position = Flat(collider->WorldPose().position);
            m_LastSeen[collider] = {collider, position};
            // A first sighting, or an address whose former collider is gone, offers no
            // displacement to measure and counts as standing still.
            const auto before = lastSeen.find(collider);
            Vec3 velocity = before == lastSeen.end() || !before->second.collider
                                ? engine::kZero
                                : (position - before->second.position) / (kTicksPerDecision * Time::kTick);
            if (engine::Length(velocity) > kFastestHazard) velocity = engine::kZero;
            const Vec3 half = collider->WorldGeometry().halfSize;
            // Half sizes of 0.5 and 0.8 give a radius of 0.5 for a shot, but 1.4 for an enemy's
            // body.
            m_Hazards.push_back({position, velocity, std::min(half.x, half.z) + (layer & bodies ? kEnemyBerth : 0)});
        }
    }
}

std::optional<Autopilot::Vec3> Autopilot::WayTo(Vec3 hero, Vec3 place) const {
    // An empty raycast means that nothing blocks the straight line. Within 1.1 of the place the
    // hero may already meet the condition of the search below, so he takes the last stretch
    // straight.
    if (!engine::NavMesh::Raycast(hero, place) || Distance(hero, place) < kHalfDiagonal) return place;
    return m_Map->WayTo(hero, [&](Vec3 cell) { return Distance(cell, place) <= kHalfDiagonal; });
}

// Returns the hero's own position if it already suits, else a way towards a stand that does. With
// no enemy in sight he walks to an unspawned point; an empty result sends Steer on to WayOn.
std::optional<Autopilot::Vec3> Autopilot::FightFrom(Vec3 hero) const {
    const Ref<IngameManager> match = IngameManager::Instance();
    const auto enemies = game::IngameEntityManager::Instance();
    if (!enemies->GetNearestEnemy(hero, kFarSight)) {
        const Ref<engine::Object> point = match->GetNearestUnSpawnedPoint(match->CurrentCharacter()->GetObject());
        return point ? WayTo(hero, Flat(point->Position())) : std::nullopt;
    }
    // The hero aims at the nearest enemy, so that is the one which has to be in the line of fire.
    const game::Character& character = *match->CurrentCharacter();
    const float range = character.GetAttackRange() * kShareOfRange;
    // Where each weapon's shots leave and which way they fly, seen from the way he faces, which stays so as he turns.
    const Vec3 forward = Normalized(Flat(character.Forward())), right = engine::Cross(engine::kUp, forward);
    std::vector<RoomMap::Muzzle> muzzles;
    for (const auto& weapon : character.GetWeapons()) {
        if (!weapon->FirePoint()) continue;
        const Vec3 offset = Flat(weapon->FirePoint()->Position() - character.Position());
        const Vec3 aim = Flat(weapon->Forward());
        // The turn is positive to the right: a weapon aimed straight ahead gives 0, one aimed
        // along right gives pi/2.
        muzzles.push_back({.side = engine::Dot(offset, right),
                           .ahead = engine::Dot(offset, forward),
                           .turn = std::atan2(engine::Dot(aim, right), engine::Dot(aim, forward)),
                           .isAimed = static_cast<bool>(weapon.As<game::WeaponCannon>())});
    }
    // With an empty list all_of would hold for any stand, walls or not; a default muzzle keeps the
    // line of fire tested.
    if (muzzles.empty()) muzzles.push_back({});
    // The first pass asks for some distance from the enemy, the second takes a close stand rather
    // than none. An attack range of 10 makes range 8 and nearest 3.5; one of 5 makes them 4 and 2.
    for (const float nearest : {std::min(kNearestStand, range / 2), 0.0f}) {
        const auto suits = [&](Vec3 stand) {
            // Looked up anew for each stand, since the enemy nearest to that spot may not be the
            // one nearest to the hero now.
            const auto enemy = enemies->GetNearestEnemy(stand, kFarSight);
            const Vec3 target = Flat(enemy->Position());
            const float distance = Distance(stand, target);
            return distance >= nearest && distance <= range &&
                   std::ranges::all_of(muzzles, [&](const RoomMap::Muzzle& muzzle) {
                       return m_Map->HasLineOfFire(stand, target, ReachOf(*enemy), muzzle);
                   });
        };
        if (suits(hero)) return hero;
        if (const auto way = m_Map->WayTo(hero, suits)) return way;
    }
    return std::nullopt;
}

std::optional<Autopilot::Vec3> Autopilot::WayOn(Vec3 hero) const {
    // A room with nobody to fight is left by its end point, since its gate never opens.
    const Ref<game::Room> room = IngameManager::Instance()->CurrentRoom();
    for (const game::RoomEndPoint* exit : room->GetObject().GetComponentsInChildren<game::RoomEndPoint>()) {
        if (exit->IsActiveAndEnabled()) return WayTo(hero, Flat(exit->Position()));
    }
    return std::nullopt;
}

std::optional<Autopilot::Vec3> Autopilot::NextLoot(Vec3 hero) const {
    // Items he cannot get must not hold him in the room: if it was last uncleared at 42 s, he
    // gives up after 52 s and Steer turns to the gate.
    if (Time::Now() > m_ClearedTime + kLootPatience) return std::nullopt;
    std::vector<Vec3> places;
    for (const auto& item : game::IngameEntityManager::Instance()->GetIngameItems()) {
        if (item && item->IsActive()) places.push_back(Flat(item->Position()));
    }
    // Equal distances keep the order of the item list, and an item without a way gives its turn to
    // the next nearest.
    std::ranges::stable_sort(places, {}, [&](Vec3 place) { return Distance(hero, place); });
    for (const Vec3& place : places) {
        if (const auto way = WayTo(hero, place)) return way;
    }
    return std::nullopt;
}

// Adds up the square of each hazard's worst moment on the walk from hero to end. Squaring lets one
// close call outweigh several mild ones: 0.8 alone gives 0.64, while two of 0.5 give 0.5 together.
float Autopilot::Danger(Vec3 hero, Vec3 end, float speed) const {
    float danger = 0;
    for (const Hazard& hazard : m_Hazards) {
        float worst = 0;
        for (float time = kForesightStep; time <= kForesight; time += kForesightStep) {
            // He stops at end, so a heading cut short by a wall is judged as standing there for
            // the remaining time.
            const Vec3 position = engine::MoveTowards(hero, end, speed * time);
            const float gap =
                Distance(position, hazard.position + hazard.velocity * time) - hazard.radius - kHeroRadius;
            // Nearness times a discount for later moments: a gap of 0.3 at 0.35 s gives 0.5 * 0.75
            // = 0.375. A gap of 0.6 or more adds nothing, and an overlap lifts the first factor
            // above 1.
            worst = std::max(worst, (1 - gap / kMargin) * (1 - time / (2 * kForesight)));
        }
        danger += worst * worst;
    }
    return danger;
}

// isUnderWay says that he wants to move, not that he does, so waiting in front of a trap counts as
// being held up. Held up from 10 s on, he dashes from 13 s to 14.5 s, and the count restarts at 13
// s. Headway of 2 units, or having nowhere to go, restarts it too.
void Autopilot::WatchHeadway(Vec3 hero, bool isUnderWay) {
    const bool isHeldUp = isUnderWay && Distance(hero, m_Milestone) < kHeadway;
    if (isHeldUp && Time::Now() < m_MilestoneTime + kTrapPatience) return;
    if (isHeldUp) m_DashEndTime = Time::Now() + kDashTime;
    m_Milestone = hero;
    m_MilestoneTime = Time::Now();
}

engine::Vec2 Autopilot::Steer() {
    LookAround();
    const Ref<IngameManager> match = IngameManager::Instance();
    const Vec3 hero = Flat(match->CurrentCharacter()->Position());
    // In an uncleared room he fights or else heads for an end point; in a cleared one he gathers
    // loot or else takes the gate. The goal may stay empty, and then he just keeps out of danger.
    std::optional<Vec3> goal = match->IsClearRoom ? NextLoot(hero) : FightFrom(hero);
    if (!goal && !match->IsClearRoom) goal = WayOn(hero);
    if (!goal && match->IsClearRoom) {
        // The gate lies beyond the walkable mesh.
        const Vec3 gate = Flat(match->GetRoomGate()->Position());
        // In line with the gate and a little short of the map's top: a top of 20 puts it at z =
        // 19.45.
        const Vec3 porch{gate.x, 0, match->m_MapTopY - kHalfDiagonal / 2};
        // The last stretch skips the scoring of headings: he pushes up and drifts sideways towards
        // the gate, with axes (0.5, 1) when it is 1 unit to his right.
        if (Distance(hero, porch) < kGateApproach || hero.z > match->m_MapTopY) return {(gate.x - hero.x) / 2, 1};
        goal = WayTo(hero, porch);
    }
    // Near a stand that suits is not enough where his own spot does not: a shot from there may graze a corner.
    const float arrival = !match->IsClearRoom && goal != hero ? kStandArrival : kArrival;
    const Vec3 wanted = goal && Distance(hero, *goal) > arrival ? Normalized(*goal - hero) : engine::kZero;
    WatchHeadway(hero, wanted != engine::kZero);

    const float speed = match->CurrentCharacter()->GetMovement().GetMoveSpeed();
    const auto costOf = [&](Vec3 heading) {
        const Vec3 far = hero + heading * (speed * kForesight);
        // Cut where the mesh blocks the way, so a heading into a wall earns no credit for distance
        // he cannot cover.
        const Vec3 end = Flat(engine::NavMesh::Raycast(hero, far).value_or(far));
        // While he wants to move, standing still costs 1 and turning back 2, so a danger of 0.25
        // on the way, weighted to 1.5, is enough to make him wait. The steadiness term, at most
        // 0.2 between unit headings, settles near equals in favour of the last heading.
        return Danger(hero, end, speed) * kDangerWeight + Distance(heading, wanted) +
               Distance(heading, m_Heading) * kSteadiness;
    };
    // The order matters: min_element returns the first of equal costs, so on a tie the exact
    // direction wins over the fixed ones, which lie 22.5 degrees apart.
    std::vector<Vec3> headings{wanted, engine::kZero};
    for (int i = 0; i < kDirections; ++i)
        headings.push_back(engine::Euler(0, 360.0f / kDirections * i, 0) * engine::kForward);
    std::vector<float> costs;
    std::ranges::transform(headings, std::back_inserter(costs), costOf);
    m_Heading = headings[std::ranges::min_element(costs) - costs.begin()];
    return {m_Heading.x, m_Heading.z};
}

}  // namespace playtest
