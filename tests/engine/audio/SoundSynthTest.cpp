/*
 * Judges the built-in sounds by measuring their samples: peak level, length, zero crossings and
 * the step across a loop's seam. ClipLibrary shares one clip per name, while the SoundSynth
 * functions make a new clip on each call, with equal samples but its own id. The last test asks
 * the library for one clip from several threads at once.
 */
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

using namespace Engine;

namespace {

// The loudest sample in [rFrom, rTo) as a share of 16-bit full scale: a sample of -16384 counts as
// 16384 and gives about 0.5. The end is cut to the clip's length, and an empty range gives 0.
float Peak(const AudioClip& rClip, size_t rFrom, size_t rTo) {
    int peak = 0;
    for (size_t i = rFrom; i < rTo && i < rClip.samples.size(); ++i)
        peak = std::max(peak, std::abs(int(rClip.samples[i])));
    return float(peak) / 32767.f;
}

TEST(SoundSynth, EveryBuiltInClipIsAudibleUnclippedAndAsLongAsItsUseNeeds) {
    struct Case {
        const char* name;
        float minSeconds, maxSeconds;
    };
    const Case cases[] = {{"PenScratch", 0.2f, 0.6f}, {"KeyboardTyping", 1.f, 4.f}, {"Heartbeat", 1.f, 2.f},
                          {"HeadBump", 0.1f, 0.5f},   {"Coin", 0.15f, 0.6f},        {"Click", 0.01f, 0.1f},
                          {"Denied", 0.08f, 0.25f},   {"Start", 0.2f, 0.8f},        {"Fail", 0.5f, 2.f},
                          {"Promote", 0.5f, 2.f},     {"Complete", 0.5f, 2.f},      {"Music", 4.f, 20.f}};
    // Ties the table to the library: a built-in clip added without a row here fails the test.
    ASSERT_EQ(std::size(cases), ClipLibrary::BuiltInNames().size());
    for (const Case& c : cases) {
        auto clip = ClipLibrary::Find(c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->name, c.name);
        EXPECT_GE(clip->Duration(), c.minSeconds) << c.name;
        EXPECT_LE(clip->Duration(), c.maxSeconds) << c.name;
        float peak = Peak(*clip, 0, clip->samples.size());
        EXPECT_GT(peak, 0.05f) << c.name << " is too quiet to hear";
        EXPECT_LT(peak, 0.999f) << c.name << " clips";
    }
}

// Zero crossings per second: a rough pitch, enough to tell a low knock from a bright tick.
float Crossings(const AudioClip& rClip) {
    int n = 0;
    // Zero counts as positive, so the samples -1, 0, 5 hold one crossing. A steady 100 Hz tone
    // gives about 200 a second.
    for (size_t i = 1; i < rClip.samples.size(); ++i) n += (rClip.samples[i - 1] < 0) != (rClip.samples[i] < 0);
    return float(n) / rClip.Duration();
}

TEST(SoundSynth, TheDeniedKnockIsLowerThanTheClickOfAPressThatWorks) {
    auto click = ClipLibrary::Find("Click");
    auto denied = ClipLibrary::Find("Denied");
    ASSERT_NE(denied, nullptr);
    EXPECT_LT(Crossings(*denied), 0.5f * Crossings(*click));
}

TEST(SoundSynth, LoopsEndQuietlySoTheyRepeatWithoutAClick) {
    for (const char* name : {"KeyboardTyping", "Heartbeat"}) {
        auto clip = ClipLibrary::Find(name);
        size_t n = clip->samples.size();
        // The last and first milliseconds meet when the loop wraps; a jump there is a click.
        int jump = std::abs(int(clip->samples.back()) - int(clip->samples.front()));
        EXPECT_LT(float(jump) / 32767.f, 0.05f) << name;
        // n is unsigned, so n - 44 needs a clip of at least 44 samples. The table above asks a
        // full second of both loops.
        EXPECT_LT(Peak(*clip, n - 44, n), 0.3f) << name;
    }
}

TEST(SoundSynth, TheSameSoundIsMadeTheSameWayEveryTime) {
    EXPECT_EQ(SoundSynth::PenScratch().samples, SoundSynth::PenScratch().samples);
    EXPECT_EQ(SoundSynth::KeyboardTyping().samples, SoundSynth::KeyboardTyping().samples);
    EXPECT_NE(SoundSynth::PenScratch().id, SoundSynth::PenScratch().id) << "each made clip is its own clip";
    EXPECT_EQ(ClipLibrary::Find("Coin"), ClipLibrary::Find("Coin")) << "the library shares one of each";
}

}  // namespace

TEST(SoundSynth, TheMusicLoopsWithoutASeamAndStaysSoft) {
    auto music = ClipLibrary::Find("Music");
    ASSERT_NE(music, nullptr);
    const auto& s = music->samples;
    ASSERT_GT(s.size(), 1000u);
    // The last sample runs into the first as smoothly as any two neighbours inside the loop.
    int widest = 0;
    for (size_t i = 1; i < s.size(); ++i) widest = std::max(widest, std::abs(int(s[i]) - int(s[i - 1])));
    // The seam is held against the music's own largest step between neighbours, so the limit
    // follows the material.
    EXPECT_LE(std::abs(int(s.front()) - int(s.back())), widest);
    EXPECT_LT(Peak(*music, 0, s.size()), 0.6f) << "a background, not a tune over everything";
}

// The sounds are made on a start-up thread while the world may already ask for one.
TEST(SoundSynth, ThreadsAskingForAClipAtOnceShareTheOneMade) {
    std::vector<std::shared_ptr<const AudioClip>> got(4);
    std::vector<std::thread> threads;
    // Each thread writes its own slot and the vector keeps its size, so the slots need no lock.
    // They are read after the joins.
    for (auto& clip : got) threads.emplace_back([&clip] { clip = ClipLibrary::Find("Music"); });
    for (auto& t : threads) t.join();
    // Without this check, four null results would pass as equal.
    ASSERT_NE(got[0], nullptr);
    for (const auto& clip : got) EXPECT_EQ(clip, got[0]);
}
