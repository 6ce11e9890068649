/*
 * Answers ray queries by normalising the direction, bringing the collider volumes up to date,
 * gathering the simulation's crossings and sorting them, so that a single hit is simply the front
 * of the full list.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/World.h"

namespace engine {

std::vector<RayHit> Physics::RaycastAll(Ray ray, float length, LayerMask layers) {
    ray.direction = Normalized(ray.direction);
    if (ray.direction == kZero) return {};
    PhysicsWorld& world = Use<PhysicsWorld>();
    world.SyncColliders();
    std::vector<RayHit> hits;
    for (const Simulation::Crossing& crossing : world.GetSimulation().Cast(ray, length, layers)) {
        hits.push_back({crossing.volume->Owner(), ray.At(crossing.distance), crossing.normal, crossing.distance});
    }
    // Crossings come in no order, so hits at equal distances are ranked by serial to settle the
    // tie.
    std::ranges::sort(hits, {},
                      [](const RayHit& hit) { return std::pair(hit.distance, PhysicsWorld::Rank(*hit.collider)); });
    return hits;
}

std::optional<RayHit> Physics::Raycast(Ray ray, float length, LayerMask layers) {
    const std::vector<RayHit> hits = RaycastAll(ray, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace engine
