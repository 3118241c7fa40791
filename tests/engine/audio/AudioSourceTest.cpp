/*
 * Checks AudioSource against a null backend, so playing, stopping, volume and lifetime can be
 * tested without a sound device. A source plays through the AudioModule of its world, and the
 * backend's voice count and volumes show what arrived there. Clips run out as the tests advance
 * the world. The last test leaves the module out.
 */
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto backend = std::make_unique<NullAudioBackend>();
        // Read before std::move, which leaves backend empty. The pointer does not own the object;
        // the module does from the next line on.
        null = backend.get();
        world.AddModule<AudioModule>(std::move(backend));
        source = world.CreateObject("speaker")->AddComponent<AudioSource>();
    }
    World world;
    NullAudioBackend* null;
    AudioSource* source;
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthThenStops) {
    source->clip = "HeadBump";
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    float length = source->GetClip()->Duration();
    world.RunSeconds(length * 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    // The extra 0.05 seconds carries the clock past the end despite rounding in the steps. A clip
    // of 0.3 seconds would be checked at 0.15 and 0.35.
    world.RunSeconds(length * 0.5f + 0.05f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
    source->clip = "Heartbeat";
    source->loop = true;
    source->Play();
    world.RunSeconds(5.f);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(null->PlayingCount(), 0);
}

TEST_F(AudioSourceTest, PlayingAgainRestartsOnOneVoice) {
    source->clip = "Coin";
    source->Play();
    world.RunSeconds(0.2f);
    source->Play();
    EXPECT_EQ(null->PlayingCount(), 1);
    // By the next check 0.4 seconds have passed since the first Play but only 0.2 since the
    // second.
    world.RunSeconds(0.2f);
    EXPECT_TRUE(source->IsPlaying()) << "the restart plays the whole clip again";
}

TEST_F(AudioSourceTest, VolumeReachesThePlayingVoiceScaledByTheMaster) {
    world.GetModule<AudioModule>()->SetMasterVolume(0.5f);
    source->clip = "KeyboardTyping";
    source->loop = true;
    source->volume = 0.8f;
    source->Play();
    // Voice 1 is the first one this test starts. Its volume is source times master: 0.8 * 0.5 =
    // 0.4, and after SetVolume 0.2 * 0.5 = 0.1.
    EXPECT_FLOAT_EQ(null->VolumeOf(1), 0.4f);
    source->SetVolume(0.2f);
    EXPECT_FLOAT_EQ(null->VolumeOf(1), 0.1f);
    // A sound setting switched off mid-loop silences the loop at once, not only the next play.
    world.GetModule<AudioModule>()->SetMasterVolume(0.f);
    EXPECT_FLOAT_EQ(null->VolumeOf(1), 0.f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsItsSound) {
    source->clip = "KeyboardTyping";
    source->loop = true;
    source->Play();
    source->SetEnabled(false);
    EXPECT_EQ(null->PlayingCount(), 0);
    source->SetEnabled(true);
    // Played again so that the destruction below has a running sound to stop.
    source->Play();
    world.Destroy(source->GetObject());
    // Destruction gets one step to take effect before the count is read, while disabling had to
    // silence the source at once.
    world.Step(1.f / 60);
    EXPECT_EQ(null->PlayingCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheObject) {
    // Created inactive, so that clip, loop and playOnAwake are all set before activation makes the
    // source act on them.
    SceneObject* o = world.CreateObject("ambience", nullptr, false);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = "Heartbeat";
    s->loop = true;
    s->playOnAwake = true;
    EXPECT_FALSE(s->IsPlaying());
    o->SetActive(true);
    world.Step(1.f / 60);
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioSourceTest, AnUnknownClipIsOneErrorLineAndSilence) {
    LogCapture log;
    source->clip = "NoSuchSound";
    source->Play();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.CountErrors(), 2u) << "each play of it says why it is silent";
    EXPECT_TRUE(log.Contains("NoSuchSound"));
    source->clip = "Click";
    source->Play();
    EXPECT_TRUE(source->IsPlaying()) << "a good name after a bad one plays";
}

TEST(AudioSourceWithoutModule, StaysSilentAndNeverReadsAsPlaying) {
    World world;
    auto* s = world.CreateObject("speaker")->AddComponent<AudioSource>();
    s->clip = "Coin";
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
    // Nothing is checked after this; the call only has to return when there is no module to stop a
    // voice on.
    s->Stop();
}

}  // namespace
