/*
 * Simulates a particle emitter on the CPU and writes its particles as camera-facing quads. Play
 * resets the emission clock and fires the burst; each OnUpdate then ages and moves the live
 * particles before emitting new ones, so a newcomer starts its first step at age 0. Emission and
 * playing are separate states, since particles outlive the emitter. AppendQuads only reads the
 * list, taking size and colour from each particle's age.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/FontAtlas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
uint64_t sNextSeed = 0x9E3779B97F4A7C15ull;
}

float ParticleSystem::NextFloat() {
    // Seeded on first use. The state must not be zero, because shifts and xors would keep it zero
    // forever. A non-zero `seed` gives a repeatable sequence; otherwise each system steps the
    // shared counter.
    if (mRandom == 0) mRandom = seed ? uint64_t(seed) * 0x9E3779B97F4A7C15ull : (sNextSeed += 0x632BE59BD9B4E019ull);
    // xorshift64*: plenty for sparks and smoke.
    mRandom ^= mRandom >> 12;
    mRandom ^= mRandom << 25;
    mRandom ^= mRandom >> 27;
    // The top 24 bits over 2^24 give a value in [0, 1), and a float holds 24 bits exactly, so
    // rounding never reaches 1.
    return float((mRandom * 0x2545F4914F6CDD1Dull) >> 40) / float(1 << 24);
}

void ParticleSystem::Play() {
    mPlaying = true;
    mEmitting = true;
    mPlayTime = 0;
    mEmitAccumulator = 0;
    if (mParticles.capacity() < size_t(std::max(0, maxParticles)))
        mParticles.reserve(size_t(std::max(0, maxParticles)));
    if (burstCount > 0) Emit(burstCount);
}

// Particles already in the air stay: OnUpdate keeps simulating them until they die. Clear removes
// them at once.
void ParticleSystem::Stop() {
    mPlaying = false;
    mEmitting = false;
}

void ParticleSystem::Clear() {
    Stop();
    mParticles.clear();
}

void ParticleSystem::OnEnabled() {
    GetWorld()->Enlist(this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisabled() {
    Clear();
    GetWorld()->Delist(this);
}

void ParticleSystem::OnUpdate() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Emit(int rCount) {
    const Transform* t = GetTransform();
    Vec3 origin = t->GetPosition();
    Quat rot = t->GetRotation();
    float spread = std::clamp(spreadAngle, 0.f, 180.f) * Math::Deg2Rad;
    for (int i = 0; i < rCount && int(mParticles.size()) < maxParticles; ++i) {
        // A direction in the cone around local +y, uniform over the cap's area.
        float cosMax = std::cos(spread);
        // At a spread of 90 degrees cosMax is about 0, so a draw of 0.25 gives z = 0.75; at 0
        // degrees z stays 1, straight along the axis.
        float z = 1.f - NextFloat() * (1.f - cosMax);
        float phi = NextFloat() * 2.f * Math::Pi;
        float s = std::sqrt(std::max(0.f, 1.f - z * z));
        Vec3 dir = rot * Vec3(s * std::cos(phi), z, s * std::sin(phi));
        Vec3 offset(0);
        if (shapeRadius > 0) {
            Vec3 p(NextFloat() * 2 - 1, NextFloat() * 2 - 1, NextFloat() * 2 - 1);
            offset = p * shapeRadius;
        }
        // The floor on life keeps age / life in AppendQuads from dividing by zero.
        mParticles.push_back({origin + offset, dir * startSpeed, 0.f, std::max(1e-3f, lifetime)});
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Age and move; dead particles are swapped out (order does not matter for additive-looking
    // soft discs, and it keeps removal O(1)).
    for (size_t i = 0; i < mParticles.size();) {
        Particle& p = mParticles[i];
        p.age += dt;
        if (p.age >= p.life) {
            p = mParticles.back();
            mParticles.pop_back();
            // The index stays put so that the particle just moved into this slot is aged in this
            // step too.
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (mEmitting) {
        float emitTime = dt;
        if (!looping) {
            // Only the part of the step inside the duration emits: with duration 1, play time 0.95
            // and dt 0.1, that is 0.05.
            emitTime = std::max(0.f, std::min(dt, duration - mPlayTime));
            if (mPlayTime + dt >= duration) mEmitting = false;
        }
        mPlayTime += dt;
        mEmitAccumulator += std::max(0.f, emissionRate) * emitTime;
        // The fraction carries over, so low rates still emit: 10 a second at steps of 0.016 adds
        // 0.16 each, and the seventh step reaches 1.12, emits one and keeps 0.12.
        int n = int(mEmitAccumulator);
        mEmitAccumulator -= float(n);
        if (n > 0) Emit(n);
    }
    if (mPlaying && !mEmitting && mParticles.empty()) mPlaying = false;
}

void ParticleSystem::AppendQuads(std::vector<SpriteVertex>& rOut, Vec3 rRight, Vec3 rUp) const {
    if (mParticles.empty()) return;
    FontAtlas& atlas = FontAtlas::Shared();
    Vec2 uv0 = atlas.DiscUvMin(), uv1 = atlas.DiscUvMax();
    float aspect = 1.f;
    bool emoji = sprite.rfind("emoji:", 0) == 0;
    if (emoji) {
        const Glyph* g = atlas.FindEmoji(std::string_view(sprite).substr(6));
        // A missing glyph draws nothing, and the height test guards the division for the aspect
        // below.
        if (!g || g->size.y <= 0) return;
        uv0 = g->uvMin;
        uv1 = g->uvMax;
        aspect = g->size.x / g->size.y;
    }
    for (const Particle& p : mParticles) {
        float t = p.age / p.life;
        Color c = Color::Lerp(startColor, endColor, t);
        uint32_t rgba = PackColor(c);
        float half = Math::LerpUnclamped(startSize, endSize, t) * 0.5f;
        Vec3 r = rRight * half * aspect, u = rUp * half;
        // Atlas rows run top down: the top of the quad takes uv0.y.
        rOut.push_back({p.position - r - u, {uv0.x, uv1.y}, rgba});
        rOut.push_back({p.position + r - u, {uv1.x, uv1.y}, rgba});
        rOut.push_back({p.position + r + u, {uv1.x, uv0.y}, rgba});
        rOut.push_back({p.position - r + u, {uv0.x, uv0.y}, rgba});
    }
}

}  // namespace Engine
