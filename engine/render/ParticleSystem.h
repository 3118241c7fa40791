// ParticleSystem: a particle effect at its object: emits at a rate (and an optional burst on
// Play) in a cone around the object's up axis, moves particles under gravity, and draws them as
// camera-facing quads whose colour and size run from start to end over their life. Particles are
// simulated in the frame step in world space, with or without a renderer (headless runs too),
// from the system's own random sequence so a run repeats exactly and game randomness is untouched.
// It starts playing when its object becomes active if playOnAwake is set (pooled effects replay
// on every activation) and forgets its particles when deactivated.
// Depends on: engine/core; draws through RenderFrame sprites from the FontAtlas.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderFrame.h"

#include <string>
#include <vector>

namespace Engine {

class ParticleSystem : public Behaviour {
public:
    bool playOnAwake = true;
    bool looping = true;
    float duration = 1.f;       // seconds of emission per play when not looping
    float emissionRate = 10.f;  // particles per second
    int burstCount = 0;         // particles emitted at once by Play()
    float lifetime = 1.f;       // seconds
    float startSpeed = 1.f;     // world units per second
    float startSize = 0.2f;     // world units
    float endSize = 0.2f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};  // colour over life: start -> end
    Vec3 gravity{0, 0, 0};       // world units per second squared
    float spreadAngle = 25.f;    // degrees from the object's up axis
    float shapeRadius = 0.f;     // particles start within this sphere
    int maxParticles = 200;
    std::string sprite;  // "" a soft disc; "emoji:<utf-8>" an icon
    uint32_t seed = 0;   // 0: a fresh sequence per system

    // Starts (or restarts) emitting; keeps particles already alive.
    void Play();
    // Stops emitting; the particles alive fade out over their remaining life.
    void Stop();
    // Stops and removes every particle.
    void Clear();
    // True from Play until Stop, or until a non-looping play has emitted and its last particle died.
    bool IsPlaying() const { return mPlaying; }
    bool IsEmitting() const { return mEmitting; }
    void SetEmissionRate(float rPerSecond) { emissionRate = rPerSecond; }
    int ParticleCount() const { return int(mParticles.size()); }

    // Advances by rDeltaTime seconds (the frame step calls it with the frame time).
    void Simulate(float rDeltaTime);
    // Appends one camera-facing quad per particle.
    void AppendQuads(std::vector<SpriteVertex>& rOut, Vec3 rCameraRight, Vec3 rCameraUp) const;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float life;
    };
    // Transient view of the live particles.
    const std::vector<Particle>& Particles() const { return mParticles; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("playOnAwake", &ParticleSystem::playOnAwake);
        v.Field("looping", &ParticleSystem::looping);
        v.Field("duration", &ParticleSystem::duration);
        v.Field("emissionRate", &ParticleSystem::emissionRate);
        v.Field("burstCount", &ParticleSystem::burstCount);
        v.Field("lifetime", &ParticleSystem::lifetime);
        v.Field("startSpeed", &ParticleSystem::startSpeed);
        v.Field("startSize", &ParticleSystem::startSize);
        v.Field("endSize", &ParticleSystem::endSize);
        v.Field("startColor", &ParticleSystem::startColor);
        v.Field("endColor", &ParticleSystem::endColor);
        v.Field("gravity", &ParticleSystem::gravity);
        v.Field("spreadAngle", &ParticleSystem::spreadAngle);
        v.Field("shapeRadius", &ParticleSystem::shapeRadius);
        v.Field("maxParticles", &ParticleSystem::maxParticles);
        v.Field("sprite", &ParticleSystem::sprite);
        v.Field("seed", &ParticleSystem::seed);
        v.Method("Play", &ParticleSystem::Play);
        v.Method("Stop", &ParticleSystem::Stop);
        v.Method("Clear", &ParticleSystem::Clear);
        v.Method("SetEmissionRate", &ParticleSystem::SetEmissionRate);
    }

private:
    void Emit(int rCount);
    float NextFloat();  // [0, 1)

    std::vector<Particle> mParticles;
    bool mPlaying = false;
    bool mEmitting = false;
    float mPlayTime = 0;
    float mEmitAccumulator = 0;
    uint64_t mRandom = 0;
};

}  // namespace Engine
