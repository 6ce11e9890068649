/*
 * Registers the navigation components, the agent under the short key "agent".
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

void RegisterNavigationComponents() {
    RegisterWithShortKey<NavAgent>("agent");
    Register<NavMesh>();
}

}  // namespace engine
