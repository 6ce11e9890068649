#pragma once

#include "engine/render/ParticleRecipe.h"

namespace engine {

/// Sparks, smoke, flames and debris. A tick only notes when and where particles were let out.
class ParticleEmitter : public Renderer, public ParticleRecipe {
public:
    /// Whether a call also reaches the emitters below this one.
    enum class Children { Too, Not };

    static void Describe(Fields<ParticleEmitter>& fields);

    /// Starts from the beginning, unless it loops and is playing already.
    void Play(Children children = Children::Too);
    /// Lets out no more; those in the air live on.
    void Stop(Children children = Children::Too);
    void Clear() { m_Puffs.clear(); }
    void Emit(int count);

    bool IsPlaying() const { return m_IsPlaying; }
    int ParticleCount() const;

    Color GetColor() const override { return m_Color; }
    void SetColor(Color color) override { m_Color = color; }
    void Draw(RenderQueue& queue) const override;

private:
    /// The particles that left in one tick.
    struct Puff {
        float age;
        uint32_t firstSeed;
        int count;
        Vec3 position;
        Quat rotation;
        float scale;
    };
    struct Particle {
        uint32_t seed;
        Vec3 position;
        Vec3 velocity;
        float size;
        float angle;
        float lifeFraction;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void AfterFrame() override;

    void PlayAll() { Play(); }
    void StopAll() { Stop(); }
    void Release(float seconds);
    void Collide(float seconds);
    template <class Visitor>
    void ForEachParticle(const Visitor& visit) const;
    void DrawParticle(RenderQueue& queue, const Particle& particle, const Sprite& picture) const;

    Color m_Color;
    float m_Rate = 0;  ///< Particles a second.
    int m_Burst = 0;
    float m_Duration = 0;  ///< Seconds; 0 goes on until it is stopped.
    bool m_Loops = false;
    bool m_PlaysWhenEnabled = true;
    bool m_IsLocal = false;
    bool m_IsUnscaled = false;
    std::vector<std::string> m_CollidesWith;  ///< Layer names.

    bool m_IsPlaying = false;
    bool m_OwesBurst = false;
    float m_Clock = 0;
    float m_Owed = 0;               ///< The fraction of a particle that is due.
    std::vector<Puff> m_Puffs;      ///< Oldest first.
    std::vector<uint32_t> m_Spent;  ///< The seeds of particles that have hit something.
};

}  // namespace engine
