/*
 * Registers the three collider shapes and the rigid body, each under a short content key.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

void RegisterPhysicsComponents() {
    RegisterWithShortKey<BoxCollider>("box");
    RegisterWithShortKey<SphereCollider>("sphere");
    RegisterWithShortKey<CapsuleCollider>("capsule");
    RegisterWithShortKey<RigidBody>("body");
}

}  // namespace engine
