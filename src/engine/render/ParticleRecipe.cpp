/*
 * Turns a seed into a particle's start, and its age or life fraction into distance, size and
 * colour, keeping no state between calls. `Conceive` makes a fresh `Dice` from the seed, so the
 * same seed and recipe give the same birth. The order of its draws matters: adding, dropping or
 * moving one changes what a seed gives from there on.
 */
#include "engine/render/ParticleRecipe.h"

#include "engine/base/Random.h"

namespace engine {
namespace {

/// Chance for looks alone: the game's own generator must not depend on what is drawn.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_Stream(seed) {}

    float Between(float low, float high) { return m_Stream.Range(low, high); }
    float Within(Vec2 range) { return Between(range.x, range.y); }
    /// A direction at most `spread` degrees off z.
    Vec3 InCone(float spread) {
        // Even draws of z cover the cap of a sphere evenly; 180 degrees gives z from -1 to 1, the
        // whole sphere.
        const float z = Between(std::cos(spread * kDegToRad), 1), turn = Between(0, 2 * kPi);
        return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1 - z * z, 0.f)), z};
    }

private:
    RandomStream m_Stream;
};

// `keys` must not be empty, or its size less one wraps round; both callers check. With three keys,
// 0.75 gives place 1.5, halfway between the last two.
template <class T>
T Sample(const std::vector<T>& keys, float fraction) {
    const float place = Clamp01(fraction) * (keys.size() - 1);
    const size_t index = static_cast<size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - index);
}

}  // namespace

void ParticleRecipe::Describe(Fields<ParticleRecipe>& fields) {
    fields("life", &ParticleRecipe::life);
    fields("speed", &ParticleRecipe::speed);
    fields("size", &ParticleRecipe::size);
    fields("spin", &ParticleRecipe::spin);
    fields("sizes", &ParticleRecipe::sizes);
    fields("colors", &ParticleRecipe::colors);
    fields("shape", &ParticleRecipe::shape);
    fields("area", &ParticleRecipe::area);
    fields("direction", &ParticleRecipe::direction);
    fields("spread", &ParticleRecipe::spread);
    fields("gravity", &ParticleRecipe::gravity);
    fields("drag", &ParticleRecipe::drag);
    fields("sprite", &ParticleRecipe::sprite);
    fields("mesh", &ParticleRecipe::mesh);
    fields("facing", &ParticleRecipe::facing);
    fields("stretch", &ParticleRecipe::stretch);
    fields("additive", &ParticleRecipe::additive);
    fields("order", &ParticleRecipe::order);
}

ParticleRecipe::Birth ParticleRecipe::Conceive(uint32_t seed) const {
    Dice dice(seed);
    const bool isLevel = shape == EmitterShape::disc || shape == EmitterShape::ring;
    const Vec3 outwards = isLevel ? AngleAxis(dice.Between(0, 360), kUp) * kForward : dice.InCone(180);
    // The root spreads a disc's particles evenly over its area; without it they would crowd at the
    // middle.
    Vec3 place = outwards * (shape == EmitterShape::ring ? 1 : std::sqrt(dice.Between(0, 1)));
    if (shape == EmitterShape::box) place = {dice.Between(-1, 1), dice.Between(-1, 1), dice.Between(-1, 1)};
    const Vec3 heading = LookRotation(direction.value_or(outwards)) * dice.InCone(spread);
    return {place * area / 2.f,
            heading * dice.Within(speed),
            dice.Within(life),
            dice.Within(size),
            spin == Vec2(0) ? 0 : dice.Between(0, 360),
            dice.Within(spin)};
}

// The integral of exp(-drag * t) up to `age`. It nears 1 / drag, so with a drag of 2 it stays
// within 0.5 seconds.
float ParticleRecipe::Travel(float age) const { return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age; }

float ParticleRecipe::SizeAt(float lifeFraction) const {
    if (!sizes.empty()) return Sample(sizes, lifeFraction);
    return mesh ? 1 - lifeFraction * lifeFraction * lifeFraction : 1;
}

Color ParticleRecipe::ColorAt(float lifeFraction) const {
    if (!colors.empty()) return Sample(colors, lifeFraction);
    // Without keys a sprite fades late, to 0.75 at half its life, while a mesh stays opaque and
    // shrinks in `SizeAt` instead.
    return kWhite.WithAlpha(mesh ? 1 : 1 - lifeFraction * lifeFraction);
}

}  // namespace engine
