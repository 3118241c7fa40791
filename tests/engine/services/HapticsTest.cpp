#include "engine/services/Haptics.h"
#include "engine/services/RecordingHaptics.h"
#include "engine/services/SdlRumbleHaptics.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

using namespace Engine;

namespace {

TEST(ContinuousPulse, SharpnessSplitsTheIntensityAndFullIntensityRaisesTheStrongerMotor) {
    struct Case {
        float intensity, sharpness;
        bool full;
        float low, high;
    };
    const Case cases[] = {
        {0.5f, 0.3f, false, 0.35f, 0.15f}, {0.5f, 0.3f, true, 0.5f, 0.5f * 0.15f / 0.35f},
        {1.f, 1.f, true, 0.f, 1.f},        {2.f, -1.f, false, 1.f, 0.f},  // out of range: clamped
        {0.f, 0.5f, true, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        ContinuousHaptic r;
        r.intensity = c.intensity;
        r.sharpness = c.sharpness;
        r.fullIntensity = c.full;
        r.duration = 10.f;
        HapticPulse p = ContinuousPulse(r);
        EXPECT_NEAR(p.lowMotor, c.low, 1e-5f) << c.intensity << "/" << c.sharpness << "/" << c.full;
        EXPECT_NEAR(p.highMotor, c.high, 1e-5f) << c.intensity << "/" << c.sharpness << "/" << c.full;
        EXPECT_FLOAT_EQ(p.duration, 10.f);
    }
}

TEST(Haptics, RoutesRequestsToTheInstalledBackendAndFallsBackToNull) {
    auto recording = std::make_unique<RecordingHaptics>();
    // Ownership moves into SetBackend, so this raw pointer is the way to read the requests
    // afterwards. It must not be used once another backend is installed.
    RecordingHaptics* rec = recording.get();
    Haptics::SetBackend(std::move(recording));
    Haptics::PlayPreset(HapticPreset::Heavy);
    Haptics::StartContinuous({});
    Haptics::StopContinuous();
    ASSERT_EQ(rec->Requests().size(), 3u);
    EXPECT_EQ(rec->Requests()[0].preset, HapticPreset::Heavy);
    EXPECT_EQ(rec->Requests()[1].kind, RecordingHaptics::Kind::ContinuousStart);
    EXPECT_EQ(rec->Requests()[2].kind, RecordingHaptics::Kind::ContinuousStop);
    Haptics::SetBackend(nullptr);
    EXPECT_STREQ(Haptics::Backend().Name(), "null");
    Haptics::PlayPreset(HapticPreset::Light);  // lands nowhere, harmlessly
}

// A virtual game controller from SDL itself, whose rumble calls land here.
class VirtualPad {
public:
    struct Rumble {
        Uint16 low, high;
        std::chrono::steady_clock::time_point at;
    };
    VirtualPad() {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        desc.userdata = this;
        desc.Rumble = [](void* rSelf, Uint16 rLow, Uint16 rHigh) -> int {
            auto* self = static_cast<VirtualPad*>(rSelf);
            {
                std::lock_guard lock(self->mMutex);
                self->mRumbles.push_back({rLow, rHigh, std::chrono::steady_clock::now()});
            }
            self->mArrived.notify_all();
            return 0;
        };
        index = SDL_JoystickAttachVirtualEx(&desc);
    }
    ~VirtualPad() {
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // Waits for at least rCount rumble calls and returns what came. The bound is only there so
    // that a rumble that never comes fails the test instead of hanging it.
    std::vector<Rumble> WaitFor(size_t rCount) {
        std::unique_lock lock(mMutex);
        mArrived.wait_for(lock, std::chrono::seconds(60), [&] { return mRumbles.size() >= rCount; });
        return mRumbles;
    }
    void Clear() {
        std::lock_guard lock(mMutex);
        mRumbles.clear();
    }
    int index = -1;

private:
    std::mutex mMutex;
    std::condition_variable mArrived;
    std::vector<Rumble> mRumbles;
};

TEST(SdlRumbleHaptics, PresetsAndTheContinuousVibrationRumbleAConnectedController) {
    VirtualPad pad;
    ASSERT_GE(pad.index, 0) << SDL_GetError();
    SdlRumbleHaptics haptics;
    ASSERT_EQ(haptics.ControllerCount(), 1);

    haptics.PlayPreset(HapticPreset::Heavy, {});
    auto r = pad.WaitFor(1);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].low, 65535) << "heavy puts its weight on the low motor";

    // Success is two taps, the second firmer and never before its time in the pattern: measured
    // from the request, which a busy machine can only make later, not from the first tap, which
    // it can delay toward the second.
    pad.Clear();
    const auto asked = std::chrono::steady_clock::now();
    haptics.PlayPreset(HapticPreset::Success, {});
    r = pad.WaitFor(2);
    ASSERT_EQ(r.size(), 2u);
    const float secondAt = PresetPattern(HapticPreset::Success).at(1).at;
    ASSERT_GT(secondAt, 0.05f) << "a pattern whose second tap comes later";
    EXPECT_GE(r[1].at - asked, std::chrono::duration<float>(secondAt));
    EXPECT_GT(r[1].low, r[0].low);

    pad.Clear();
    ContinuousHaptic c;
    c.intensity = 0.5f;
    c.sharpness = 0.3f;
    c.duration = 10.f;
    haptics.StartContinuous(c);
    r = pad.WaitFor(1);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(r[0].low, 0.5 * 65535, 2);
    haptics.StopContinuous();
    r = pad.WaitFor(2);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].low, 0);
    EXPECT_EQ(r[1].high, 0);
}

TEST(SdlRumbleHaptics, AControllerIdPicksOneControllerAndMinusOneAllOfThem) {
    VirtualPad a, b;
    ASSERT_GE(a.index, 0);
    ASSERT_GE(b.index, 0);
    SdlRumbleHaptics haptics;
    ASSERT_EQ(haptics.ControllerCount(), 2);
    PresetOptions one;
    // The pad's index is a position in SDL's device list, while a controller id is the instance
    // id, which need not be the same number.
    one.controllerId = SDL_JoystickGetDeviceInstanceID(b.index);
    haptics.PlayPreset(HapticPreset::Light, one);
    const auto light = b.WaitFor(1);
    ASSERT_EQ(light.size(), 1u);
    // (Another preset: SDL passes a repeat of the running rumble's strengths on as a mere extension.)
    haptics.PlayPreset(HapticPreset::Medium, {});
    // One thread plays the requests in order: had the preset for b reached a, it would be a's first
    // rumble. It must be the one for every controller, and b has had both.
    const auto all = a.WaitFor(1);
    ASSERT_FALSE(all.empty()) << "the preset for every controller missed a";
    EXPECT_NE(all[0].high, light[0].high) << "a felt the preset meant for b";
    const auto both = b.WaitFor(2);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1].high, all[0].high) << "b and a felt the same preset";
}

TEST(SdlRumbleHaptics, WithoutControllersRequestsAreHarmless) {
    SdlRumbleHaptics haptics;
    // Holds only with no real controller plugged in and with the pads of earlier tests detached by
    // their destructors.
    EXPECT_EQ(haptics.ControllerCount(), 0);
    haptics.PlayPreset(HapticPreset::Success, {});
    haptics.StartContinuous({});
    haptics.StopContinuous();
    // Destroyed with a pattern still pending: the thread ends without playing it.
}

}  // namespace
