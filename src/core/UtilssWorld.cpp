/*
 * Answers questions about walls, borders and paths, and picks random places for walkers and flyers
 * to go. Both kinds of stroll share one search: draw a point on a ring, cut it back at whatever
 * blocks the way, and accept it if it is still far enough off. Walls come from the navigation
 * mesh, while the room's border and low obstacles come from physics layers. The border clamp needs
 * a live `IngameManager`, and the view helpers a main camera.
 */
#include "core/Utilss.h"
#include "engine/app/Platform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "match/flow/IngameManager.h"

namespace game::Utilss {
namespace {

constexpr int kStrollTries = 30;
constexpr float kBorderMargin = 1;

/// The first of the tries that, once `shorten` has cut it back, still leads far enough away.
template <class Shorten>
Vec3 FindStroll(Vec3 centre, float radius, float mindistance, Shorten shorten) {
    for (int attempt = 0; attempt < kStrollTries; ++attempt) {
        // The distance is tested after the cut. With a minimum of 3, a goal 6 away that a wall
        // cuts back to 2 costs a try.
        const Vec3 goal = shorten(AIRandomLocation(centre, radius));
        if (engine::Distance(centre, goal) >= mindistance) return engine::WithY(goal, centre.y);
    }
    return centre;
}

Vec3 ViewCorner() { return engine::Camera::Main()->ViewportToWorld({1, 1, 0}); }

}  // namespace

bool IsHitWall(Vec3 startPoint, Vec3 endPoint) { return engine::NavMesh::Raycast(startPoint, endPoint).has_value(); }

Vec3 GetHitPointWall(Vec3 startPoint, Vec3 endPoint) {
    return engine::WithY(engine::NavMesh::Raycast(startPoint, endPoint).value_or(startPoint), startPoint.y);
}

Vec3 GetHitMapBorder(Vec3 startPoint, Vec3 endPoint) {
    return engine::Physics::Linecast(startPoint, endPoint, engine::Layers::Mask({"Default"})) ? startPoint : endPoint;
}

bool IsHitWallTrigger(Vec3 startPoint, Vec3 endPoint) {
    const auto hit = engine::Physics::Raycast({startPoint, endPoint - startPoint});
    // The end point sets just the direction of the ray. `<<` binds tighter than `&`, so the
    // layer's bit is built first and then tested against the mask.
    return hit && (1u << hit->collider->GetObject().Layer() & engine::Layers::Mask({"WallTrigger", "Water"}));
}

bool HasPath(Vec3 from, Vec3 to) { return engine::NavMesh::HasPath(from, to); }

bool HasPath(Vec3 from, engine::NavSpot& fromSpot, Vec3 to, engine::NavSpot& toSpot) {
    return engine::NavMesh::HasPath(from, fromSpot, to, toSpot);
}

Vec3 ClaimPositionByBorder(Vec3 pos) {
    const IngameManager& match = *IngameManager::Instance();
    // Not `std::clamp`: in a room that is too narrow the limits cross.
    pos.x = std::min(std::max(pos.x, match.m_MapMinX + kBorderMargin), match.m_MapMaxX - kBorderMargin);
    pos.z = std::max(std::min(pos.z, match.m_MapTopY - kBorderMargin), match.m_MapBottomY + kBorderMargin);
    return pos;
}

// The ring's second coordinate becomes z and the added height is 0, so the point stays level with
// the centre.
Vec3 AIRandomLocation(Vec3 centre, float radius) { return centre + ToXZ(GetPointOnRing(radius - 1, radius)); }

Vec3 AIRandomNavmeshLocation(Vec3 centre, float radius, float mindistance) {
    return FindStroll(centre, radius, mindistance,
                      [&](Vec3 goal) { return IsHitWall(centre, goal) ? GetHitPointWall(centre, goal) : goal; });
}

Vec3 AIFlyRandomNavmeshLocation(Vec3 centre, float radius, float mindistance) {
    // The clamp comes after the search, so it also applies to the centre when that is the
    // fallback, and it may bring a goal nearer than `mindistance`.
    return ClaimPositionByBorder(FindStroll(centre, radius, mindistance, [&](Vec3 goal) {
        // A goal beyond the border falls back to the centre, at distance 0, so with a positive
        // `mindistance` that try fails.
        goal = GetHitMapBorder(centre, goal);
        // A gap in the mesh stops a flyer unless the first thing hit is low or water.
        const bool isBlocked = IsHitWall(centre, goal) && !IsHitWallTrigger(centre, goal);
        return isBlocked ? GetHitPointWall(centre, goal) : goal;
    }));
}

float CalculateTextSize(std::string_view message, const engine::Text& chatText) {
    return chatText.PreferredWidth(message);
}

Vec3 ClampCamera(Vec3 pos) {
    constexpr float kReachSideways = 5, kReachUp = 9;
    const Vec3 camera = engine::Camera::Main()->Position();
    // Sideways the point stays within 5 of the camera, but upwards there is just a ceiling: with
    // the camera at x = 2, an x of 10 becomes 7.
    return {std::clamp(pos.x, camera.x - kReachSideways, camera.x + kReachSideways),
            std::min(pos.y, camera.y + kReachUp), pos.z};
}

// Doubling the corner's coordinate gives the full extent for a view centred on the world's origin:
// a corner at y = 9 means 18.
float GetScreenToWorldHeight() { return 2 * ViewCorner().y; }

float GetScreenToWorldWidth() { return 2 * ViewCorner().x; }

int GetVersionCode() { return engine::Platform::VersionCode(); }

std::string GetVersionName() { return engine::Platform::Version(); }

}  // namespace game::Utilss
