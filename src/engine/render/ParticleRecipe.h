#pragma once

#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

enum class EmitterShape { ball, disc, ring, box };

/// What an emitter's particles look like and how they fly. A particle's whole life follows from its seed, so nothing
/// is simulated: it is worked out when it is drawn. Each `Vec2` is a range to draw from.
struct ParticleRecipe {
    static void Describe(Fields<ParticleRecipe>& fields);

    /// How one particle starts, in its emitter's space.
    struct Birth {
        Vec3 position;
        Vec3 velocity;
        float life;
        float size;
        float angle;
        float spin;
    };
    Birth Conceive(uint32_t seed) const;

    /// Seconds of unbraked flight that would carry a particle as far as it has come.
    float Travel(float age) const;
    float SizeAt(float lifeFraction) const;
    Color ColorAt(float lifeFraction) const;

    Vec2 life{0.5f, 0.5f};  ///< Seconds.
    Vec2 speed{0, 0};
    Vec2 size{0.3f, 0.3f};
    Vec2 spin{0, 0};  ///< Degrees a second. A particle that spins starts at any angle.
    std::vector<float> sizes;
    std::vector<Color> colors;

    EmitterShape shape = EmitterShape::ball;
    Vec3 area;  ///< The shape's full size.
    /// Without one, particles fly away from the shape's middle.
    std::optional<Vec3> direction;
    float spread = 0;  ///< Degrees off the direction.
    float gravity = 0;
    float drag = 0;

    Sprite sprite;
    std::optional<Shape> mesh;
    Facing facing = Facing::camera;
    float stretch = 0;  ///< Seconds of its flight that a particle is drawn out over.
    bool additive = true;
    int order = 2;
};

}  // namespace engine
