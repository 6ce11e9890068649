/*
 * Registers the render components under short string keys, in one call.
 */
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tint.h"

namespace engine {

void RegisterRenderComponents() {
    RegisterWithShortKey<Camera>("camera");
    RegisterWithShortKey<Light>("light");
    RegisterWithShortKey<Tint>("tint");
    RegisterWithShortKey<MeshRenderer>("mesh");
    RegisterWithShortKey<SpriteRenderer>("sprite");
    // `Glow`, `BlobShadow` and `TrailRenderer` have no include of their own name above: they come
    // in with the other headers, so dropping one can break this list.
    RegisterWithShortKey<Glow>("glow");
    RegisterWithShortKey<BlobShadow>("shadow");
    RegisterWithShortKey<LineRenderer>("line");
    RegisterWithShortKey<TrailRenderer>("trail");
    RegisterWithShortKey<ParticleEmitter>("particles");
}

}  // namespace engine
