/*
 * Runs particle effects without storing single particles. `Emit` records a puff: a range of seeds,
 * an age and the emitter's pose. `ForEachParticle` works out each particle afresh from its seed
 * and the puff's age, for drawing, counting and collisions alike, so a particle's birth must
 * depend on nothing that changes during its life. `AfterFrame` drives it all: it ages and drops
 * puffs, then collides, then releases new ones. The one thing remembered about single particles is
 * `m_Spent`, the seeds of those that have hit something.
 */
#include "engine/render/ParticleEmitter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Its length is 1, as a rotation axis needs: 0.36 + 0.4096 + 0.2304 = 1.
constexpr Vec3 kTumbleAxis{0.6f, 0.64f, 0.48f};
// The height above the ground for particles that lie on it, so that the two surfaces do not share
// a plane.
constexpr float kLowestLevelParticle = 0.03f;

/// Keeps two emitters from letting out the same particles.
struct ParticleSeeds {
    uint32_t next = 1;
};

Ref<Object> FirstInTheWay(Vec3 from, Vec3 to, LayerMask layers) {
    const auto hit = Physics::Linecast(from, to, layers);
    return hit ? &hit->collider->GetObject() : nullptr;
}

}  // namespace

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
    fields.Inherit<ParticleRecipe>();
    fields("color", &ParticleEmitter::m_Color);
    fields("rate", &ParticleEmitter::m_Rate);
    fields("burst", &ParticleEmitter::m_Burst);
    fields("duration", &ParticleEmitter::m_Duration);
    fields("loop", &ParticleEmitter::m_Loops);
    fields("autoplay", &ParticleEmitter::m_PlaysWhenEnabled);
    fields("local", &ParticleEmitter::m_IsLocal);
    fields("unscaled", &ParticleEmitter::m_IsUnscaled);
    fields("collides", &ParticleEmitter::m_CollidesWith);
    fields.Operation("Play", &ParticleEmitter::PlayAll);
    fields.Operation("Stop", &ParticleEmitter::StopAll);
}

void ParticleEmitter::Play(Children children) {
    if (children == Children::Too) {
        for (const auto& emitter : GetObject().GetComponentsInChildren<ParticleEmitter>()) emitter->Play(Children::Not);
        return;
    }
    // A running loop is left alone, while a one-shot effect starts over and owes its burst again.
    // Nothing comes out here: the burst waits for `Release` in the next frame whose time moves.
    if (m_IsPlaying && m_Loops) return;
    m_IsPlaying = m_OwesBurst = true;
    m_Clock = 0;
}

void ParticleEmitter::Stop(Children children) {
    // Particles already out live on; `WhenDisabled` clears them as well.
    m_IsPlaying = false;
    if (children == Children::Not) return;
    for (const auto& emitter : GetObject().GetComponentsInChildren<ParticleEmitter>()) emitter->m_IsPlaying = false;
}

void ParticleEmitter::Emit(int count) {
    if (count <= 0) return;
    uint32_t& seed = Use<ParticleSeeds>().next;
    // The pose is stored so that particles which are not local stay on their course when the
    // emitter moves on.
    m_Puffs.push_back({0, seed, count, Position(), Rotation(), std::abs(GetObject().WorldScale().x)});
    seed += count;
}

void ParticleEmitter::WhenEnabled() {
    if (m_PlaysWhenEnabled) Play(Children::Not);
}

void ParticleEmitter::WhenDisabled() {
    Stop(Children::Not);
    Clear();
}

void ParticleEmitter::AfterFrame() {
    const float seconds = m_IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
    if (seconds == 0) return;
    for (Puff& puff : m_Puffs) puff.age += seconds;
    // A puff goes only when the longest life in the range is over; `ForEachParticle` skips its
    // shorter-lived particles before that.
    std::erase_if(m_Puffs, [&](const Puff& puff) { return puff.age >= std::max(life.x, life.y); });
    if (!m_CollidesWith.empty()) Collide(seconds);
    // Tested after `Collide`, so a listener that stops the emitter also prevents this frame's
    // release. New puffs start at age 0 and first age in the next frame.
    if (m_IsPlaying) Release(seconds);
}

void ParticleEmitter::Release(float seconds) {
    m_Clock += seconds;
    if (m_Clock < 0) return;
    m_Owed += m_Rate * seconds;
    const int due = static_cast<int>(m_Owed);
    // The fraction is carried over: at a rate of 90 and 60 frames a second, 1.5 are owed, so 1
    // comes out now and 2 in the next frame.
    m_Owed -= due;
    Emit(due + (std::exchange(m_OwesBurst, false) ? m_Burst : 0));

    // Without a duration, an emitter with no rate is over once its burst is out, and one with a
    // rate runs until it is stopped.
    const bool isOver = m_Duration > 0 ? m_Clock >= m_Duration : m_Rate == 0;
    if (!isOver) return;
    // Only a loop with a duration goes on, and each new lap owes a burst.
    m_IsPlaying = m_OwesBurst = m_Loops && m_Duration > 0;
    m_Clock = 0;
}

template <class Visitor>
void ParticleEmitter::ForEachParticle(const Visitor& visit) const {
    for (const Puff& puff : m_Puffs) {
        const Vec3 origin = m_IsLocal ? Position() : puff.position;
        const Quat rotation = m_IsLocal ? Rotation() : puff.rotation;
        const float scale = m_IsLocal ? std::abs(GetObject().WorldScale().x) : puff.scale;
        const float travel = Travel(puff.age);
        // The speed gained by falling, which is not turned with the emitter. The distance fallen
        // is this times half the age: with a gravity of 10 and an age of 2, the speed is 20 and
        // the distance 20 * 1 = 20, before scaling.
        const Vec3 fall = -kUp * gravity * puff.age;
        for (uint32_t seed = puff.firstSeed; seed != puff.firstSeed + puff.count; ++seed) {
            const Birth birth = Conceive(seed);
            // The binary search relies on `m_Spent` being sorted, which the insertion in `Collide`
            // maintains.
            if (puff.age >= birth.life || std::ranges::binary_search(m_Spent, seed)) continue;
            const float lifeFraction = puff.age / birth.life;
            const Vec3 offset = rotation * (birth.position + birth.velocity * travel) + fall * (puff.age / 2);
            const Vec3 velocity = rotation * birth.velocity * (1 - drag * travel) + fall;
            visit(Particle{seed, origin + offset * scale, velocity * scale, birth.size * SizeAt(lifeFraction) * scale,
                           birth.angle + birth.spin * puff.age, lifeFraction});
        }
    }
}

int ParticleEmitter::ParticleCount() const {
    int count = 0;
    ForEachParticle([&](const Particle&) { ++count; });
    return count;
}

void ParticleEmitter::Collide(float seconds) {
    LayerMask layers = 0;
    for (const std::string& name : m_CollidesWith) layers |= Layers::Mask({name});
    // Puffs are in order of release and seeds grow with each `Emit`, so seeds below the oldest
    // puff's first belong to particles that are gone.
    std::erase_if(m_Spent, [&](uint32_t seed) { return m_Puffs.empty() || seed < m_Puffs.front().firstSeed; });

    // Told afterwards, as a listener may stop or clear this emitter.
    std::vector<Ref<Object>> victims;
    ForEachParticle([&](const Particle& particle) {
        const Ref<Object> victim =
            FirstInTheWay(particle.position - particle.velocity * seconds, particle.position, layers);
        if (!victim) return;
        victims.push_back(victim);
        // Inserting during the visit works because `ForEachParticle` searches `m_Spent` anew for
        // each seed and holds no iterator into it. From the next pass on, the particle is neither
        // drawn nor counted.
        m_Spent.insert(std::ranges::upper_bound(m_Spent, particle.seed), particle.seed);
    });
    for (const Ref<Object>& victim : victims) {
        // Entries were not null when stored, so this test is for those that have become so since,
        // for instance through an earlier listener.
        if (victim) Hooks::ParticleHit(GetObject(), *victim);
    }
}

void ParticleEmitter::Draw(RenderQueue& queue) const {
    if (m_Puffs.empty()) return;
    const Sprite picture = sprite ? sprite : Sprite::Load(additive ? "fx/glow" : "fx/soft");
    ForEachParticle([&](const Particle& particle) { DrawParticle(queue, particle, picture); });
}

void ParticleEmitter::DrawParticle(RenderQueue& queue, const Particle& particle, const Sprite& picture) const {
    const Color color = m_Color * ColorAt(particle.lifeFraction);
    if (mesh) {
        Mat4 toWorld = glm::scale(glm::mat4_cast(AngleAxis(particle.angle, kTumbleAxis)), Vec3(particle.size));
        toWorld[3] = Vec4(particle.position, 1);
        return queue.AddMesh({*mesh}, toWorld, {.color = color, .glow = additive ? 1.f : 0.f});
    }

    const bool isLevel = facing == Facing::up || facing == Facing::ground;
    const Vec3 x = isLevel ? kRight : queue.Eye().Right(), y = isLevel ? kForward : queue.Eye().Up();
    // The velocity as seen in the plane of the picture. It is zero without `stretch` or when the
    // particle moves straight along the view, and then the particle's own spin sets the angle.
    const Vec2 streak = Vec2(Dot(particle.velocity, x), Dot(particle.velocity, y)) * stretch;
    const float angle = streak == Vec2(0) ? particle.angle * kDegToRad : std::atan2(streak.y, streak.x);
    // Half the width, as `right` and `up` reach from the centre to the edges. A size of 0.2 with a
    // streak of 0.6 makes a picture 0.8 long and 0.2 high.
    const Vec3 right = (x * std::cos(angle) + y * std::sin(angle)) * (particle.size + Length(streak)) / 2.f;
    const Vec3 up = (y * std::cos(angle) - x * std::sin(angle)) * particle.size / 2.f;
    if (!isLevel) return queue.AddHalo(picture, particle.position, right, up, color, {additive, order});

    Vec3 center = particle.position;
    // Only `Facing::ground` is moved to the ground, and only if the queue knows its height;
    // `Facing::up` lies level at the particle's own height.
    if (facing == Facing::ground && queue.GroundHeight()) center.y = *queue.GroundHeight() + kLowestLevelParticle;
    queue.AddSprite(picture, center, right, up, color, {additive, order});
}

}  // namespace engine
