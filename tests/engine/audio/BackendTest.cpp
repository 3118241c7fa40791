#include "engine/audio/AudioModule.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;

namespace {

// SDL's "dummy" audio driver is a real device that throws the sound away: the mixer backend
// runs as it would on a sound card, on any machine.
class ScopedAudioDriver {
public:
    explicit ScopedAudioDriver(const char* rName) { setenv("SDL_AUDIODRIVER", rName, 1); }
    ~ScopedAudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(MixerAudioBackend, PlaysStopsAndForgetsVoicesOnARealDevice) {
    ScopedAudioDriver driver("dummy");
    std::string error;
    auto mixer = MixerAudioBackend::Open(error);
    ASSERT_NE(mixer, nullptr) << error;
    auto clip = ClipLibrary::Find("KeyboardTyping");
    int voice = mixer->Play(*clip, 1.f, true);
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));

    // A channel is reused by the next sound; the old voice id must not see the new sound.
    int next = mixer->Play(*clip, 1.f, true);
    ASSERT_GT(next, 0);
    EXPECT_NE(next, voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    EXPECT_TRUE(mixer->IsPlaying(next));
    mixer->Stop(voice);  // a stale stop leaves the new sound alone
    EXPECT_TRUE(mixer->IsPlaying(next));

    mixer->SetMasterVolume(0.5f);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
    mixer->SetMasterVolume(1.f);

    // A short clip ends by itself.
    int click = mixer->Play(*ClipLibrary::Find("Click"), 1.f, false);
    ASSERT_GT(click, 0);
    for (int i = 0; i < 100 && mixer->IsPlaying(click); ++i) SDL_Delay(10);
    EXPECT_FALSE(mixer->IsPlaying(click));
}

TEST(AudioModule, WithNoDeviceFallsBackToTheNullBackendWithOneInfoLine) {
    ScopedAudioDriver driver("no_such_driver");
    LogCapture log;
    auto backend = AudioModule::OpenDeviceOrNull();
    ASSERT_NE(backend, nullptr);
    EXPECT_STREQ(backend->Name(), "null");
    EXPECT_EQ(log.Infos().size(), 1u);
    EXPECT_EQ(log.CountErrors(), 0u);
}

}  // namespace
