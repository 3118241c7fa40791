#include "engine/audio/SoundSynth.h"

#include "engine/core/Math.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Engine::SoundSynth {

namespace {

constexpr int kRate = 44100;

// A small generator of our own so the sounds do not depend on the game's random stream.
struct Noise {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 23) - 1.f;  // -1..1
    }
};

std::vector<float> Silence(float rSeconds) { return std::vector<float>(size_t(rSeconds * kRate), 0.f); }

// Adds a decaying sine "thump" starting at rAt seconds.
void AddThump(std::vector<float>& rOut, float rAt, float rFreq, float rDecay, float rGain, float rLength) {
    size_t start = size_t(rAt * kRate);
    size_t n = size_t(rLength * kRate);
    for (size_t i = 0; i < n && start + i < rOut.size(); ++i) {
        float t = float(i) / kRate;
        // The pitch drops a little as the knock dies, which reads as "soft" rather than "beep".
        float f = rFreq * (1.f + 0.5f * std::exp(-t * 40.f));
        float attack = std::min(1.f, t * 800.f);
        rOut[start + i] += rGain * attack * std::exp(-t * rDecay) * std::sin(2.f * Math::Pi * f * t);
    }
}

// Adds a short burst of band-limited noise (a key click, a tick).
void AddClick(std::vector<float>& rOut, float rAt, float rLength, float rGain, Noise& rNoise, float rBright) {
    size_t start = size_t(rAt * kRate);
    size_t n = size_t(rLength * kRate);
    float low = 0;
    for (size_t i = 0; i < n; ++i) {
        size_t at = (start + i) % rOut.size();  // wraps, so loops have no seam
        float t = float(i) / kRate;
        float x = rNoise.Next();
        low += (x - low) * rBright;  // one-pole low pass: smaller rBright is duller
        rOut[at] += rGain * std::exp(-t * (6.f / rLength)) * low;
    }
}

// Adds a soft tone (a sine with a little of its octave and fifth) from rAt for rLength seconds, with
// a quick attack and an exponential decay, wrapping at the end so that a loop has no seam.
// The tone turns by a fixed angle and the decay falls by a fixed factor each sample, so a sample
// costs a few multiplications instead of three sines and an exponential: the notes of the music
// loop were the slowest thing the game made at start-up. In double precision the two recurrences
// drift by far less than a 16-bit step over the longest note.
void AddNote(std::vector<float>& rOut, float rAt, float rFreq, float rLength, float rGain, float rDecay,
             float rAttack = 0.005f) {
    const size_t start = size_t(rAt * kRate), n = size_t(rLength * kRate);
    // e^(i w/2), w being the fundamental's phase: its square, cube and fourth power are the
    // fundamental, the fifth and the octave.
    const double halfStep = std::numbers::pi * double(rFreq) / kRate;
    const double turnRe = std::cos(halfStep), turnIm = std::sin(halfStep);
    const double fall = std::exp(-double(rDecay) / kRate);
    double re = 1, im = 0, decay = 1;
    size_t at = start % rOut.size();
    for (size_t i = 0; i < n; ++i, at = at + 1 == rOut.size() ? 0 : at + 1) {
        const float t = float(i) / kRate;
        const float release = std::min(1.f, (rLength - t) * 30.f);  // ends at zero, never clicks
        const float env = std::min(1.f, t / rAttack) * float(decay) * release;
        const double re2 = re * re - im * im, im2 = 2 * re * im;  // e^(i w)
        const double im3 = re2 * im + im2 * re;                   // sin(1.5 w)
        const double im4 = 2 * re2 * im2;                         // sin(2 w)
        rOut[at] += rGain * env * float(im2 + 0.25 * im4 + 0.1 * im3);
        const double nextRe = re * turnRe - im * turnIm;
        im = re * turnIm + im * turnRe;
        re = nextRe;
        decay *= fall;
    }
}

// Equal temperament from A4.
float Note(int rSemitonesFromA4) { return 440.f * std::pow(2.f, float(rSemitonesFromA4) / 12.f); }

}  // namespace

AudioClip PenScratch() {
    Noise noise{11};
    auto s = Silence(0.35f);
    float low = 0, band = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kRate;
        float x = noise.Next();
        low += (x - low) * 0.35f;
        band = low - band * 0.6f;
        // Strokes: the pen's pressure rises and falls three times.
        float stroke = 0.5f - 0.5f * std::cos(2.f * Math::Pi * t * 8.5f);
        float env = std::min(1.f, t * 30.f) * std::min(1.f, (0.35f - t) * 20.f);
        s[i] = 0.22f * env * stroke * band;
    }
    return AudioClip::FromFloats("PenScratch", s);
}

AudioClip KeyboardTyping() {
    Noise noise{23};
    auto s = Silence(2.f);
    float at = 0.02f;
    while (at < 1.98f) {
        AddClick(s, at, 0.025f, 0.35f, noise, 0.5f);
        AddThump(s, at, 180.f, 120.f, 0.12f, 0.03f);
        at += 0.07f + 0.11f * (noise.Next() * 0.5f + 0.5f);  // an uneven typist
    }
    return AudioClip::FromFloats("KeyboardTyping", s);
}

AudioClip Heartbeat() {
    auto s = Silence(1.6f);
    for (float beat : {0.f, 0.8f}) {
        AddThump(s, beat + 0.01f, 55.f, 18.f, 0.7f, 0.25f);  // lub
        AddThump(s, beat + 0.22f, 65.f, 24.f, 0.45f, 0.2f);  // dub
    }
    return AudioClip::FromFloats("Heartbeat", s);
}

AudioClip HeadBump() {
    Noise noise{5};
    auto s = Silence(0.25f);
    AddThump(s, 0.f, 110.f, 22.f, 0.8f, 0.25f);
    AddClick(s, 0.f, 0.02f, 0.25f, noise, 0.2f);
    return AudioClip::FromFloats("HeadBump", s);
}

AudioClip Coin() {
    auto s = Silence(0.3f);
    const float notes[2] = {1318.5f, 1975.5f};  // E6 then B6
    for (int k = 0; k < 2; ++k) {
        size_t start = size_t(k * 0.06f * kRate);
        for (size_t i = start; i < s.size(); ++i) {
            float t = float(i - start) / kRate;
            float env = std::min(1.f, t * 2000.f) * std::exp(-t * 14.f);
            s[i] +=
                0.3f * env * (std::sin(2.f * Math::Pi * notes[k] * t) + 0.3f * std::sin(4.f * Math::Pi * notes[k] * t));
        }
    }
    return AudioClip::FromFloats("Coin", s);
}

AudioClip Click() {
    Noise noise{3};
    auto s = Silence(0.04f);
    AddClick(s, 0.f, 0.02f, 0.4f, noise, 0.8f);
    AddThump(s, 0.f, 900.f, 150.f, 0.25f, 0.04f);
    return AudioClip::FromFloats("Click", s);
}

AudioClip Denied() {
    // Two knocks, the second lower: an "uh-uh" that is clearly not the bright click of a press that
    // works, and short enough not to nag when a player taps a greyed button again and again.
    Noise noise{7};
    auto s = Silence(0.16f);
    AddThump(s, 0.f, 190.f, 45.f, 0.55f, 0.07f);
    AddClick(s, 0.f, 0.015f, 0.15f, noise, 0.15f);
    AddThump(s, 0.075f, 140.f, 40.f, 0.55f, 0.085f);
    AddClick(s, 0.075f, 0.015f, 0.15f, noise, 0.15f);
    return AudioClip::FromFloats("Denied", s);
}

AudioClip Start() {
    auto s = Silence(0.45f);
    const int steps[3] = {3, 7, 10};  // C5 E5 G5
    for (int k = 0; k < 3; ++k) AddNote(s, k * 0.07f, Note(steps[k]), 0.45f - k * 0.07f, 0.22f, 9.f);
    return AudioClip::FromFloats("Start", s);
}

AudioClip Fail() {
    auto s = Silence(1.1f);
    const int steps[3] = {7, 3, -2};  // E5 C5 G4, falling
    for (int k = 0; k < 3; ++k)
        AddNote(s, k * 0.22f, Note(steps[k]) * (k == 2 ? 0.985f : 1.f), 1.1f - k * 0.22f, 0.22f, 3.5f, 0.02f);
    return AudioClip::FromFloats("Fail", s);
}

AudioClip Promote() {
    auto s = Silence(1.2f);
    const int steps[4] = {3, 7, 10, 15};  // C5 E5 G5 C6
    for (int k = 0; k < 4; ++k) AddNote(s, k * 0.09f, Note(steps[k]), 1.2f - k * 0.09f, 0.18f, k == 3 ? 2.2f : 7.f);
    return AudioClip::FromFloats("Promote", s);
}

AudioClip Complete() {
    auto s = Silence(1.3f);
    for (int step : {-9, -5, -2, 3}) AddNote(s, 0.f, Note(step), 1.3f, 0.14f, 2.f, 0.12f);  // C4 E4 G4 C5
    return AudioClip::FromFloats("Complete", s);
}

AudioClip Music() {
    // Four bars of two seconds: C, A minor, F, G, as quiet pads with a plucked root under each
    // beat. Notes wrap at the end, so the loop comes round without a seam.
    auto s = Silence(8.f);
    const int chords[4][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
    for (int bar = 0; bar < 4; ++bar) {
        for (int step : chords[bar]) AddNote(s, bar * 2.f, Note(step), 2.2f, 0.05f, 0.6f, 0.4f);
        for (int beat = 0; beat < 4; ++beat)
            AddNote(s, bar * 2.f + beat * 0.5f, Note(chords[bar][0] - 12), 0.45f, beat == 0 ? 0.12f : 0.07f, 8.f);
    }
    return AudioClip::FromFloats("Music", s);
}

}  // namespace Engine::SoundSynth
