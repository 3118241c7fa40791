// An idle game sleeps: on the real screens, the frame loop's rule fed with what the renderer drew,
// frame by frame. A paused game becomes still (a frame now and then, none drawn); the begin screen
// left alone keeps only its idle motion, at the ambient rate; play runs at the full rate; a tap
// wakes a still screen at once.
#include "ScreenRun.h"
#include "engine/core/IdleRule.h"
#include "engine/render/RenderModule.h"
#include "game/core/GameManager.h"
#include "game/screens/ViewBeginPanel.h"

using namespace ScreenTest;
using Engine::IdleRule;

namespace {

struct StillRun : ScreenRun {
    Engine::RenderModule* render = nullptr;
    IdleRule rule;
    double now = 0;
    StillRun() {
        render = world.AddModule<Engine::RenderModule>();
        render->skipUnchangedFrames = true;
        rule.Wake(now);
    }
    // rSeconds of frames at 60 a second, each told to the rule; the frames drawn.
    int Watch(float rSeconds) {
        int drawn = 0;
        for (int i = 0; i < int(rSeconds * 60); ++i) {
            world.Step(1.f / 60.f);
            rule.AfterFrame(now += 1.0 / 60.0, render->FrameDrawn());
            drawn += render->FrameDrawn();
        }
        return drawn;
    }
    // What the loop waits before its next frame.
    double Wait() const { return rule.SecondsUntilNextFrame(now, world.Time().ambientFrameRate); }
};

void StartPlay(ScreenRun& rRun) {
    rRun.Launch();
    GameCore::Manager::GameManager::Instance()->GameStart();
    rRun.world.RunFrames(2);
}

}  // namespace

TEST(StillScreen, APausedGameSleepsTheBeginScreenDrowsesAndPlayRunsOn) {
    struct Case {
        const char* screen;
        void (*open)(StillRun&);
        double wait;  // before the next frame, once the screen has been left alone
        bool drawsNothing;
    };
    const Case cases[] = {
        {"paused play",
         [](StillRun& r) {
             StartPlay(r);
             r.Input()->Push({Engine::InputEventType::Key, -1, {0, 0}, "escape"});
         },
         IdleRule::kStillInterval, true},
        {"the begin screen", [](StillRun& r) { r.Launch(); },
         1.0 / UI::Scripts::ViewPanel::ViewBeginPanel::kWaitingFrameRate, false},
        {"play, the worker at rest", [](StillRun& r) { StartPlay(r); }, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        StillRun run;
        c.open(run);
        run.Watch(float(IdleRule::kDrowsyAfter) + 0.5f);  // the screen opens, settles, nobody touches it
        const int drawn = run.Watch(1.f);
        EXPECT_NEAR(run.Wait(), c.wait, 1e-6);
        EXPECT_EQ(run.rule.IsStill(), c.drawsNothing);
        if (c.drawsNothing)
            EXPECT_EQ(drawn, 0) << "a still screen draws nothing";
        else
            EXPECT_GT(drawn, 50) << "what moves is drawn";
    }
}

TEST(StillScreen, ATapOnAStillScreenRunsAndDrawsAtOnce) {
    StillRun run;
    StartPlay(run);
    run.Tap(run.CentreOf("GamingPanel", "Pause/PauseBtn"));
    run.Watch(1.f);
    ASSERT_TRUE(run.rule.IsStill());
    run.rule.Wake(run.now);
    EXPECT_EQ(run.Wait(), 0.0) << "the event's frame is due at once";
    run.Tap(run.CentreOf("GamingPanel", "Pause/Panel/Box/ResumeBtn"));
    EXPECT_GT(run.Watch(0.5f), 10) << "play moves again";
    EXPECT_FALSE(run.rule.IsStill());
    EXPECT_EQ(run.Wait(), 0.0);
}
