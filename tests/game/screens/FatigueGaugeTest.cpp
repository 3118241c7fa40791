// The gaming screen's fatigue gauge on the real template, read against the worker it shows.
#include "ScreenRun.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/screens/FatigueGauge.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"

using namespace ScreenTest;
using UI::Scripts::FatigueGauge;

namespace {

// Instance() is used without a null check, so call this only once the level is up, after
// StartPlay.
GameCore::Game::Character* Worker() { return GameCore::Game::PlayerController::Instance()->Character(); }

// Starts play through the manager instead of a press, so no touch is left to tire the worker.
void StartPlay(ScreenRun& rRun) {
    rRun.Launch();
    GameCore::Manager::GameManager::Instance()->GameStart();
    rRun.world.RunFrames(2);
}

Engine::Image* Fill(ScreenRun& rRun) {
    return rRun.Find("GamingPanel", "FatigueGauge/Track/Fill")->GetComponent<Engine::Image>();
}
bool BadgeShown(ScreenRun& rRun) { return rRun.Find("GamingPanel", "FatigueGauge/Tired")->IsActiveInHierarchy(); }

const Engine::Vec2 kPlayArea{540, 700};

}  // namespace

TEST(FatigueGauge, FillsAndTurnsFromCalmToAlarmWithTheWorkersFatigue) {
    struct Case {
        float fatigue;
        float fill;
        const char* color;
    };
    // Calm until 60, where the warning begins; alarm red from the tired line at 70 on.
    const Case cases[] = {{0, 0, "#43B05C"},     {30, 0.3f, "#43B05C"},  {55, 0.55f, "#43B05C"}, {60, 0.6f, "#FFC629"},
                          {70, 0.7f, "#E2483D"}, {85, 0.85f, "#E2483D"}, {100, 1, "#E2483D"},    {-3, 0, "#43B05C"}};
    ScreenRun run;
    StartPlay(run);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fatigue);
        Worker()->fatigueValue = c.fatigue;
        run.world.Step(0.f);
        EXPECT_NEAR(Fill(run)->GetFillAmount(), c.fill, 1e-4f);
        const Engine::Color want = Engine::Color::Hex(c.color), got = Fill(run)->color;
        EXPECT_NEAR(got.r, want.r, 0.02f);
        EXPECT_NEAR(got.g, want.g, 0.02f);
        EXPECT_NEAR(got.b, want.b, 0.02f);
    }
}

TEST(FatigueGauge, BeatsFromSixtyDeeperAndFasterNearDeath) {
    // Beats counted as returns to rest over two seconds, sampled finely.
    auto beats = [](float rFatigue, float& rDeepest) {
        int count = 0;
        bool up = false;
        rDeepest = 1.f;
        for (int i = 0; i <= 2000; ++i) {
            const float s = FatigueGauge::PulseScaleFor(rFatigue, 60, i / 1000.f);
            rDeepest = std::max(rDeepest, s);
            if (s > 1.01f) up = true;
            if (up && s < 1.002f) {
                ++count;
                up = false;
            }
        }
        return count;
    };
    float calm = 0, low = 0, high = 0;
    // Just under the line of 60 the scale must stay at rest for the whole two seconds.
    EXPECT_EQ(beats(59.9f, calm), 0);
    EXPECT_FLOAT_EQ(calm, 1.f);
    const int slow = beats(60, low), fast = beats(95, high);
    EXPECT_GE(slow, 2);
    EXPECT_GT(fast, slow);
    EXPECT_GT(high, low);
}

// The tired line is marked on the bar where the gauge's fill reaches 70, and the badge says what
// made the worker tired and what cures it.
TEST(FatigueGauge, TheTickMarksTheTiredLineAndTheBadgeSaysWhyAndTheCure) {
    ScreenRun run;
    StartPlay(run);
    auto* track = run.Find("GamingPanel", "FatigueGauge/Track")->GetComponent<Engine::RectTransform>();
    auto* tick = run.Find("GamingPanel", "FatigueGauge/Track/Tick")->GetComponent<Engine::RectTransform>();
    const Engine::UIRect t = track->GetCanvasRect(), k = tick->GetCanvasRect();
    EXPECT_NEAR(k.x + k.width / 2, t.x + t.width * 0.7f, 1.f);
    auto text = [&](const char* rPath) { return run.Find("GamingPanel", rPath)->GetComponent<Engine::Text>()->text; };
    EXPECT_EQ(text("FatigueGauge/Tired/Text"), "TIRED");
    EXPECT_EQ(text("FatigueGauge/Tired/Reason"), "let go above 70");
    EXPECT_NE(text("FatigueGauge/Tired/Small").find("cure"), std::string::npos);
    for (const char* cure : {"FatigueGauge/Tired/Coffee", "FatigueGauge/Tired/Cheer", "FatigueGauge/Tired/Nap"})
        EXPECT_NE(run.Find("GamingPanel", cure), nullptr) << cure;
}

TEST(FatigueGauge, TheTiredBadgeFollowsTheWorkersFlagThroughARealHold) {
    ScreenRun run;
    StartPlay(run);
    EXPECT_FALSE(BadgeShown(run));
    // Work up past the tired line and let go: the flag is set and the badge says so.
    Worker()->fatigueValue = 69.f;
    run.Press(kPlayArea);
    // Starting from 69, this short hold is enough to cross the line.
    run.world.RunSeconds(0.3f);
    run.Release(kPlayArea);
    run.world.RunFrames(2);
    // If the hold did not set the flag, the badge check below would prove nothing.
    ASSERT_TRUE(Worker()->IsTired());
    EXPECT_TRUE(BadgeShown(run));
    // The cure clears the flag and the badge goes with it.
    Worker()->SetIsTired(false);
    run.world.RunFrames(1);
    EXPECT_FALSE(BadgeShown(run));
}

// The badge shows the flag of the frame drawn, whatever changes it and when in the frame: a
// release above the line sets it, the promotion's dance (an event of its timeline, after the
// frame steps) clears it.
TEST(FatigueGauge, TheBadgeAgreesWithTheWorkersFlagAtEveryFrame) {
    ScreenRun run;
    StartPlay(run);
    auto agree = [&](int rFrames, const char* rWhat) {
        for (int i = 0; i < rFrames; ++i) {
            run.world.RunFrames(1);
            if (!run.Find("GamingPanel", "FatigueGauge/Tired")) return;
            ASSERT_EQ(BadgeShown(run), Worker()->IsTired()) << rWhat << ", frame " << i;
        }
    };
    Worker()->fatigueValue = 69.f;
    run.Press(kPlayArea);
    agree(18, "working past the line");
    run.Release(kPlayArea);
    agree(3, "let go above it");
    ASSERT_TRUE(Worker()->IsTired());
    // Tired, the floor is finished: the promotion dances the tiredness away.
    auto* level = GameCore::Manager::LevelManager::Instance();
    for (int i = 0; i < 2000 && Worker()->CurState() != GameCore::Game::ECharacterState::Promoting; ++i) {
        level->MoneyBoardLevelUp();
        agree(13, "the column rising");
    }
    ASSERT_EQ(Worker()->CurState(), GameCore::Game::ECharacterState::Promoting);
    agree(120, "the promotion");
    EXPECT_FALSE(Worker()->IsTired()) << "the dance cured him";
}
