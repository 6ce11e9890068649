#pragma once

#include <string_view>

#include "core/Engine.h"

namespace game {

/// Keeps spent bullets, effects, pick-ups and enemies by name and hands them out again, so that steady play creates no
/// objects. Idle instances are inactive, under the scene's "PoolingRoot".
class SimplePool {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;

    /// Makes the pool if there is a template, and sees that it has at least `qty` idle instances.
    static void Preload(Template prefab, int qty, std::string_view name);
    static bool IsHasPool(std::string_view name);

    /// An active instance; empty when there is no such pool. A reused one stays under "PoolingRoot" until it is moved.
    static Ref<Object> Spawn(std::string_view name, Vec3 pos, Quat rot = engine::kNoRotation);
    /// From the pool that is named after the template, which is made on first use.
    static Ref<Object> Spawn(Template prefab, Vec3 pos, Quat rot = engine::kNoRotation);
    /// Hands an instance back; one that is idle already is left alone. An object that no pool made is destroyed.
    static void Despawn(Object* object);
    /// How often the object has been handed out again: it tells one use of an instance from the next.
    static int GetReuseCount(const Object& object);

    /// Destroys the idle instances and forgets the pools. Instances in use are left alone.
    static void Release();
    static void Release(std::string_view name);
};

}  // namespace game
