/*
 * Checks which haptics request each kind of vibration leads to, with a backend that records
 * requests in place of a device. The fixture installs the recorder and creates the manager; the
 * tests call Vibrate or StopContinueVibrate and read the recorded list. Two things can hold a
 * request back: the stored vibration setting, and isContinueVibrate, which stays set from a
 * Continue until it is stopped.
 */
#include "engine/services/HapticsTypes.h"
#include "engine/services/RecordingHaptics.h"
#include "game/core/GameData.h"
#include "game/fx/VibrationManager.h"
#include "tests/support/ScopedPrefs.h"

#include <gtest/gtest.h>

using namespace Engine;
using GameCore::Data::GameData;
using GameCore::Manager::EVibrationType;
using GameCore::Manager::VibrationManager;
using Kind = RecordingHaptics::Kind;

namespace {

class VibrationManagerTest : public ::testing::Test {
protected:
    VibrationManagerTest() {
        auto r = std::make_unique<RecordingHaptics>();
        // Taken before the move gives the recorder away; the pointer is good only while that
        // backend stays installed.
        haptics = r.get();
        Haptics::SetBackend(std::move(r));
        manager = world.CreateObject("VibrationManager")->AddComponent<VibrationManager>();
    }
    // The backend is set through a static call and would otherwise outlast the fixture and reach
    // the next test.
    ~VibrationManagerTest() override { Haptics::SetBackend(nullptr); }
    const std::vector<RecordingHaptics::Request>& Requests() { return haptics->Requests(); }

    TestSupport::ScopedPrefs prefs;
    World world;
    RecordingHaptics* haptics;
    VibrationManager* manager;
};

TEST_F(VibrationManagerTest, EachKindMakesItsRequest) {
    struct Case {
        EVibrationType kind;
        bool requests;
        HapticPreset preset;
    };
    const Case cases[] = {
        {EVibrationType::Default, false, {}},
        {EVibrationType::Success, true, HapticPreset::Success},
        {EVibrationType::Light, true, HapticPreset::Light},
        {EVibrationType::Medium, true, HapticPreset::Medium},
        {EVibrationType::Heavy, true, HapticPreset::Heavy},
        {EVibrationType::UpdateContinue, false, {}},
    };
    for (const Case& c : cases) {
        // Emptied for each kind, so that entry 0 below belongs to this one.
        haptics->Clear();
        manager->Vibrate(c.kind);
        // An assertion that stops the test, since reading entry 0 of an empty list would be out of
        // bounds.
        ASSERT_EQ(Requests().size(), c.requests ? 1u : 0u) << EnumName(c.kind);
        if (!c.requests) continue;
        const auto& r = Requests()[0];
        EXPECT_EQ(r.kind, Kind::Preset);
        EXPECT_EQ(r.preset, c.preset) << EnumName(c.kind);
        // Presets: no plain-buzz fallback, no controller rumble, every controller id.
        EXPECT_FALSE(r.options.fallbackToSystemVibration);
        EXPECT_FALSE(r.options.rumbleControllers);
        EXPECT_EQ(r.options.controllerId, -1);
    }
    // Had one of these kinds set the flag, the kinds after it would have been blocked.
    EXPECT_FALSE(manager->isContinueVibrate);
}

TEST_F(VibrationManagerTest, ContinueStartsTheLongVibrationAndBlocksEverythingUntilStopped) {
    manager->Vibrate(EVibrationType::Continue);
    EXPECT_TRUE(manager->isContinueVibrate);
    ASSERT_EQ(Requests().size(), 1u);
    // Refers into the recorded list, which may move its entries when it grows, so c is read only
    // before the next request.
    const ContinuousHaptic& c = Requests()[0].continuous;
    EXPECT_EQ(Requests()[0].kind, Kind::ContinuousStart);
    const HapticPulse felt = ContinuousPulse(c);
    // The sum passes when either motor runs; the split between them is left open.
    EXPECT_GT(felt.lowMotor + felt.highMotor, 0.f) << "a controller feels it";
    EXPECT_GT(felt.duration, 0.f);
    EXPECT_EQ(c.fallbackPreset, HapticPreset::Light);
    EXPECT_TRUE(c.rumbleControllers);
    EXPECT_EQ(c.controllerId, -1);
    EXPECT_TRUE(c.ownThread);
    EXPECT_TRUE(c.fullIntensity);

    manager->Vibrate(EVibrationType::Heavy);
    manager->Vibrate(EVibrationType::Continue);
    EXPECT_EQ(Requests().size(), 1u) << "ignored while the continuous vibration runs, a second Continue too";

    manager->StopContinueVibrate();
    EXPECT_FALSE(manager->isContinueVibrate);
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_EQ(Requests()[1].kind, Kind::ContinuousStop);

    // The same kind that was ignored above gets through now, so stopping lifts the block.
    manager->Vibrate(EVibrationType::Heavy);
    ASSERT_EQ(Requests().size(), 3u);
    EXPECT_EQ(Requests()[2].preset, HapticPreset::Heavy);
}

TEST_F(VibrationManagerTest, StoppingWhenNothingRunsAsksNothing) {
    manager->StopContinueVibrate();
    EXPECT_TRUE(Requests().empty());
}

TEST_F(VibrationManagerTest, WithTheSettingOffNoKindVibrates) {
    GameData::SetVibrateIsOn(false);
    // Kinds are made from the numbers 0 to 6; one with a higher number would need a longer loop.
    for (int k = 0; k <= 6; ++k) manager->Vibrate(EVibrationType(k));
    EXPECT_TRUE(Requests().empty());
    // A Continue refused by the setting must not leave the flag set, or the Light request below
    // would be ignored.
    EXPECT_FALSE(manager->isContinueVibrate);

    // The setting is read at every request: switching it back on works at once.
    GameData::SetVibrateIsOn(true);
    manager->Vibrate(EVibrationType::Light);
    EXPECT_EQ(Requests().size(), 1u);
}

}  // namespace
