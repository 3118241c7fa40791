// Work progress over the floors: the earning countdown, the column of money boards and the desk
// label, the ceiling and the promotion, the move to the next floor, the sit-down, the last floor.
#include "tests/game/support/LevelWorld.h"

#include "engine/prefs/Prefs.h"
#include "game/core/CameraFollow.h"

#include <gtest/gtest.h>

using GameCore::Data::GameData;
using GameCore::Game::Character;
using GameCore::Game::ECharacterState;
using GameCore::Manager::EGameStatus;
using GameTest::LevelOptions;
using GameTest::LevelWorld;

namespace {

// Frames between the first two boards of a hold at a fatigue the love buff keeps still.
int FramesBetweenBoards(float rFatigue) {
    LevelWorld run;
    run.Play();
    run.Worker()->fatigueValue = rFatigue;
    run.Worker()->AddLoveBuff(nullptr);
    run.Press();
    int first = -1;
    for (int frame = 1; frame < 200; ++frame) {
        const int before = run.Boards()->BoardCount();
        run.world.RunFrames(1);
        if (run.Boards()->BoardCount() == before) continue;
        if (first < 0)
            first = frame;
        else
            return frame - first;
    }
    return -1;
}

}  // namespace

TEST(WorkProgress, EarningCountdownInSinglePrecision) {
    struct Case {
        int floor, speed;
        float fatigue;
        int frames;
    };
    const Case cases[] = {{0, 1, 0.f, 47}, {0, 1, 50.f, 21}, {12, 1, 0.f, 258}, {12, 20, 0.f, 29}, {0, 20, 0.f, 5}};
    for (Case c : cases)
        EXPECT_EQ(Character::EarnCountdown(c.floor, c.speed, c.fatigue), c.frames)
            << c.floor << " " << c.speed << " " << c.fatigue;
}

TEST(WorkProgress, BoardsComeAtTheCountdownsFrameCount) {
    EXPECT_EQ(FramesBetweenBoards(0.f), 47);
    EXPECT_EQ(FramesBetweenBoards(50.f), 21);
}

TEST(WorkProgress, RestingLongerThanACountdownMakesABoardInTheFirstFrameOfWork) {
    LevelWorld run;
    run.Play();
    run.Press();
    run.world.RunFrames(1);
    ASSERT_EQ(run.Boards()->BoardCount(), 1);
    run.Release();
    run.world.RunFrames(60);
    run.Press();
    run.world.RunFrames(1);
    EXPECT_EQ(run.Boards()->BoardCount(), 2);
}

TEST(WorkProgress, BoardsStackUnderTheDeskAndTheLabelRunsOneBoardBehind) {
    LevelWorld run(LevelOptions{.boardsPerFloor = 20});
    run.Play();
    const float y0 = run.DeskY();
    EXPECT_FLOAT_EQ(run.Level()->mOriY, y0);
    std::vector<std::string> labels;
    for (int i = 0; i < 3; ++i) {
        run.Level()->MoneyBoardLevelUp();
        labels.push_back(run.DeskLabel());
        run.world.RunSeconds(0.35f);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"0%", "5%", "10%"}));
    EXPECT_NEAR(run.DeskY(), y0 + 3 * 0.088f, 1e-4f);
    EXPECT_EQ(run.Level()->CurWorkProgress(), 15.f);
    // Each board sits where the desk was when its step began, full size once its pop-in ends.
    Engine::Transform* pool = run.Boards()->GetTransform();
    ASSERT_EQ(pool->GetChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(pool->GetChild(i)->GetPosition().y, y0 + 0.088f * float(i), 1e-4f) << i;
        EXPECT_NEAR(pool->GetChild(i)->GetLocalScale().x, 1.f, 1e-4f) << i;
    }
}

TEST(WorkProgress, TheFiftyFirstBoardIsTheFirstOneMovedToTheTop) {
    LevelWorld run;
    run.Play();
    Engine::Transform* pool = run.Boards()->GetTransform();
    for (int i = 0; i < 50; ++i) {
        run.Level()->MoneyBoardLevelUp();
        run.world.RunSeconds(0.25f);
    }
    ASSERT_EQ(run.Boards()->BoardCount(), 50);
    Engine::Transform* first = pool->GetChild(0);
    Engine::Transform* second = pool->GetChild(1);
    const float deskY = run.DeskY();
    run.Level()->MoneyBoardLevelUp();
    EXPECT_EQ(run.Boards()->BoardCount(), 50);
    EXPECT_NEAR(first->GetPosition().y, deskY, 1e-4f);
    run.world.RunSeconds(0.25f);
    run.Level()->MoneyBoardLevelUp();
    EXPECT_NEAR(second->GetPosition().y, deskY + 0.088f, 1e-4f) << "then the second";
}

TEST(WorkProgress, ProgressJumpsToOneHundredWithinOnePercentOfTheCeiling) {
    LevelWorld run(LevelOptions{.boardsPerFloor = 10});
    run.Load();
    Engine::Transform* desk = run.Desk()->GetTransform();
    const float y0 = run.Level()->mOriY, rise = 0.88f;
    const std::pair<float, float> cases[] = {{0.f, 0.f}, {0.5f, 50.f}, {0.989f, 98.f}, {0.991f, 100.f}, {1.2f, 100.f}};
    for (auto [share, progress] : cases) {
        desk->SetPosition(Engine::Vec3(desk->GetPosition().x, y0 + rise * share, desk->GetPosition().z));
        EXPECT_EQ(run.Level()->CurWorkProgress(), progress) << share;
    }
}

TEST(Promotion, StartsWhenTheRiseReachingTheCeilingEndsAndMovesUpAFloor) {
    LevelWorld run(LevelOptions{.boardsPerFloor = 3, .moveToTargetAt = 1.f});
    run.Play();
    const float ceiling = run.Floors()->CurFloor()->ceiling->GetPosition().y;
    for (int i = 0; i < 2; ++i) {
        run.Level()->MoneyBoardLevelUp();
        run.world.RunSeconds(0.25f);
    }
    run.Level()->MoneyBoardLevelUp();
    // The third rise reaches the ceiling: nothing happens until its tween ends (0.2 s).
    run.world.RunSeconds(0.15f);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Resting);
    while (run.Worker()->CurState() != ECharacterState::Promoting) {
        run.world.RunFrames(1);
        ASSERT_LT(run.world.Time().time, 5.0);
    }
    EXPECT_GE(run.DeskY(), ceiling - 1e-4f);
    EXPECT_EQ(run.Worker()->FatigueValue(), 0.f);
    EXPECT_TRUE(run.WorkerAnimator()->GetBool("Stand"));
    using E = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(run.Events(), (E{{"start", "Floor001"}, {"complete", "Floor001"}})) << "names the finished floor";
    // While promoting no board is placed.
    const int boards = run.Boards()->BoardCount();
    run.Level()->MoneyBoardLevelUp();
    EXPECT_EQ(run.Boards()->BoardCount(), boards);

    // The floor index moved on with the completion report; the timeline's MoveToTarget makes the
    // next floor current in its frame.
    EXPECT_EQ(GameData::CurFloorIndex(), 1);
    const double promotedAt = run.world.Time().time;
    GameCore::Game::Floor* finished = run.Floors()->CurFloor();
    while (run.Floors()->CurFloor() == finished) {
        run.world.RunFrames(1);
        ASSERT_LT(run.world.Time().time - promotedAt, 2.0);
    }
    EXPECT_EQ(GameData::CurFloorIndex(), 1) << "the move stores the floor it moved to, once";
    const double movedAt = run.world.Time().time;
    EXPECT_NEAR(movedAt - promotedAt, 1.0, 0.05);
    GameCore::Game::Floor* next = run.Floors()->CurFloor();
    EXPECT_EQ(run.Floors()->curCreateFloors.size(), 2u) << "the floor above is placed";
    EXPECT_EQ(GameCore::Game::PlayerController::Instance()->GetTransform()->GetParent(), next->desk->workPos.Get());
    EXPECT_FLOAT_EQ(run.Level()->mOriY, next->desk->GetTransform()->GetPosition().y);

    // Half-time comes 3 s after the move; the worker glides up in the first 2.
    run.world.RunSeconds(2.05f);
    EXPECT_NEAR(glm::distance(GameCore::Game::PlayerController::Instance()->GetTransform()->GetPosition(),
                              next->desk->workPos->GetPosition()),
                0.f, 1e-3f);
    EXPECT_EQ(run.Game()->CurStatus(), EGameStatus::Gaming);
    while (run.Game()->CurStatus() != EGameStatus::Halftime) {
        run.world.RunFrames(1);
        ASSERT_LT(run.world.Time().time - movedAt, 4.0);
    }
    EXPECT_NEAR(run.world.Time().time - movedAt, 3.0, 0.05);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::None);
    EXPECT_FALSE(run.Worker()->GetComponent<Engine::TimelinePlayer>()->IsPlaying());
}

// The program may stop at any frame of the promotion: the stored floor index and the completions
// reported agree at every one, so a new run neither replays the floor nor counts it twice.
TEST(Promotion, TheFloorIndexAndTheCompletionsAgreeAtEveryFrame) {
    LevelWorld run(LevelOptions{.boardsPerFloor = 1});
    GameData::SetCurFloorIndex(4);
    run.Play();
    run.Level()->MoneyBoardLevelUp();
    for (int frame = 0; frame < 300; ++frame) {
        run.world.RunFrames(1);
        int completes = 0;
        for (auto& e : run.Events()) completes += e.first == "complete";
        ASSERT_EQ(GameData::CurFloorIndex(), 4 + completes) << "frame " << frame;
    }
    EXPECT_EQ(GameData::CurFloorIndex(), 5);
    EXPECT_EQ(run.Game()->CurStatus(), EGameStatus::Halftime);
    // A run stopped in the promotion starts on the floor it was promoted to.
    run.Game()->GameStart();
    run.Level()->MoneyBoardLevelUp();
    run.world.RunSeconds(0.5f);
    ASSERT_EQ(run.Worker()->CurState(), ECharacterState::Promoting);
    run.world.LoadSceneNow("1");
    run.world.RunFrames(1);
    EXPECT_NEAR(run.Floors()->CurFloor()->GetTransform()->GetPosition().y, LevelWorld::kFloorHeight * 6.f, 1e-4f);
}

TEST(Promotion, TheSitDownAtTheNewDeskTakesTwoSeconds) {
    LevelWorld run(LevelOptions{.boardsPerFloor = 1});
    run.Play();
    run.Level()->MoneyBoardLevelUp();
    run.world.RunSeconds(5.f);
    ASSERT_EQ(run.Game()->CurStatus(), EGameStatus::Halftime);
    GameCore::Game::Desk* desk = run.Desk();
    const Engine::Vec3 chairTarget = desk->chairTarget->GetPosition();
    EXPECT_GT(glm::distance(desk->chair->GetPosition(), chairTarget), 0.1f) << "the new floor's chair stands back";

    run.Game()->GameStart();
    EXPECT_EQ(run.Game()->CurStatus(), EGameStatus::Gaming);
    EXPECT_FALSE(run.WorkerAnimator()->GetBool("Stand"));
    // For the 2 s of the sit-down touch does nothing.
    run.Press();
    run.world.RunSeconds(1.9f);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::None);
    EXPECT_NEAR(glm::distance(desk->chair->GetPosition(), chairTarget), 0.f, 1e-4f) << "the chair slid in within 1 s";
    run.world.RunSeconds(0.15f);
    EXPECT_NE(run.Worker()->CurState(), ECharacterState::None);
    run.world.RunFrames(1);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Working) << "the held finger works from the next frame";
    EXPECT_EQ(run.WorkerAnimator()->GetController(), run.typingController) << "every floor after the first types";
}

TEST(Promotion, StartFromNoneDoesNotSitTheWorker) {
    LevelWorld run;
    run.Play();
    run.world.RunSeconds(2.5f);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Resting);
    EXPECT_FALSE(run.Effect("MoneyFountain")->IsPlaying());
}

TEST(Promotion, TheTopFloorCompletesTheTower) {
    LevelWorld run(LevelOptions{.boardsPerFloor = 1});
    GameData::SetCurFloorIndex(12);
    run.Play();
    EXPECT_EQ(run.Floors()->curCreateFloors.size(), 1u) << "no floor above the top one";
    const int loads = run.world.SceneLoadCount();
    run.Level()->MoneyBoardLevelUp();
    run.world.RunSeconds(0.3f);
    EXPECT_EQ(run.Game()->CurStatus(), EGameStatus::Complete) << "the complete screen follows";
    EXPECT_EQ(GameData::CurFloorIndex(), 0) << "the next tower starts from the bottom";
    EXPECT_EQ(run.world.SceneLoadCount(), loads) << "the complete screen's ways out reload";
    EXPECT_NE(run.Worker()->CurState(), ECharacterState::Promoting);
    using E = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(run.Events(), (E{{"start", "Floor013"}, {"complete", "Floor013"}})) << "the floor that was climbed";
    // Rises that overlap the finishing one end above the ceiling too: they change nothing more.
    run.Level()->MoneyBoardLevelUp();
    run.world.RunSeconds(0.3f);
    EXPECT_NE(run.Worker()->CurState(), ECharacterState::Promoting);
    EXPECT_EQ(run.Events().size(), 2u);
    // The reload the complete screen asks for starts the bottom floor under the begin screen.
    run.Game()->LoadSceneByLevel();
    run.world.RunFrames(2);
    EXPECT_NEAR(run.Level()->mOriY, run.Desk()->GetTransform()->GetPosition().y, 1e-5f);
    EXPECT_LT(run.DeskY(), LevelWorld::kFloorHeight);
    EXPECT_EQ(run.Game()->CurStatus(), EGameStatus::None);
}

// Each climbed tower brings the prize half way; the progress stops at full until a prize is taken.
TEST(Promotion, EachClimbedTowerRaisesThePrizeProgressByHalf) {
    struct Case {
        int before, after;
    };
    for (Case c : {Case{0, 50}, Case{50, 100}, Case{80, 100}, Case{100, 100}}) {
        LevelWorld run(LevelOptions{.boardsPerFloor = 1});
        GameData::SetCurFloorIndex(12);
        GameData::SetPrizeProgressValue(c.before);
        run.Play();
        run.Level()->MoneyBoardLevelUp();
        run.world.RunSeconds(0.3f);
        ASSERT_EQ(run.Game()->CurStatus(), EGameStatus::Complete);
        EXPECT_EQ(GameData::PrizeProgressValue(), c.after) << c.before;
    }
    // A floor below the top raises nothing.
    LevelWorld run(LevelOptions{.boardsPerFloor = 1});
    run.Play();
    run.Level()->MoneyBoardLevelUp();
    run.world.RunSeconds(0.3f);
    EXPECT_EQ(GameData::PrizeProgressValue(), 0);
}

TEST(Tower, TheFloorsAndTheWorkerArePlacedFromTheStoredFloor) {
    for (int index : {0, 5, 11}) {
        LevelWorld run;
        GameData::SetCurFloorIndex(index);
        run.Load();
        ASSERT_EQ(run.Floors()->curCreateFloors.size(), 2u) << index;
        auto* cur = run.Floors()->CurFloor();
        EXPECT_NEAR(cur->GetTransform()->GetPosition().y, LevelWorld::kFloorHeight * float(index), 1e-4f);
        Engine::Transform* root = GameCore::Game::PlayerController::Instance()->GetTransform();
        EXPECT_EQ(root->GetParent(), cur->desk->workPos.Get());
        EXPECT_NEAR(glm::distance(root->GetPosition(), cur->desk->workPos->GetPosition()), 0.f, 1e-4f);
        EXPECT_NEAR(glm::distance(cur->desk->chair->GetPosition(), cur->desk->chairTarget->GetPosition()), 0.f, 1e-4f);
        EXPECT_NEAR(run.Floors()->curCreateFloors[1]->GetTransform()->GetPosition().y,
                    LevelWorld::kFloorHeight * float(index + 1), 1e-4f);
    }
}

// Stored values no build of the game writes play as the nearest valid ones: a floor index above the
// tower places the top floor (and a reload places it again), and abilities at or below 0 work at
// level 1 instead of dividing by zero or counting down for ever.
TEST(Tower, OddStoredValuesPlayAsTheNearestValidOnes) {
    LevelWorld run;
    GameData::SetCurFloorIndex(40);
    Engine::Prefs::SetInt(GameData::kEnergyAbilityLevel, -10);
    Engine::Prefs::SetInt(GameData::kSpeedAbilityLevel, 0);
    run.Load();
    ASSERT_NE(run.Floors()->CurFloor(), nullptr) << "a floor is placed";
    EXPECT_NEAR(run.Floors()->CurFloor()->GetTransform()->GetPosition().y, LevelWorld::kFloorHeight * 12.f, 1e-4f);
    run.Game()->GameStart();
    run.Press();
    run.world.RunSeconds(1.f);
    EXPECT_NEAR(run.Worker()->FatigueValue(), 10.f / 1.1f, 0.2f) << "the level-1 rate";
    EXPECT_EQ(run.Boards()->BoardCount(), 1 + 60 / Character::EarnCountdown(12, 1, 5.f)) << "the level-1 countdown";
    run.Game()->LoadSceneByLevel();  // the retry
    run.world.RunFrames(2);
    ASSERT_NE(run.Floors()->CurFloor(), nullptr);
    EXPECT_NEAR(run.Floors()->CurFloor()->GetTransform()->GetPosition().y, LevelWorld::kFloorHeight * 12.f, 1e-4f);
}

TEST(Tower, TheCameraKeepsItsOffsetWhileTheDeskRises) {
    LevelWorld run;
    run.Play();
    auto* cam = run.world.FindFirstOfType<GameCore::Camera::CameraFollow>();
    Engine::Transform* root = GameCore::Game::PlayerController::Instance()->GetTransform();
    run.Press();
    for (int i = 0; i < 120; ++i) {
        run.world.RunFrames(1);
        const Engine::Vec3 d = root->GetPosition() - cam->GetTransform()->GetPosition();
        ASSERT_NEAR(glm::distance(d, run.cameraOffset), 0.f, 1e-4f) << i;
    }
}

TEST(Promotion, OverlappingRisesPastTheCeilingFinishTheFloorOnce) {
    // Boards faster than a 0.2 s rise: several rises end above the ceiling, one promotion.
    LevelWorld run(LevelOptions{.boardsPerFloor = 3});
    run.Play();
    Engine::LogCapture log;
    // A board every 3 frames, as at Speed 20, until the promotion stops them.
    for (int i = 0; i < 40; ++i) {
        run.Level()->MoneyBoardLevelUp();
        run.world.RunFrames(3);
    }
    run.world.RunSeconds(0.5f);
    ASSERT_EQ(run.Worker()->CurState(), ECharacterState::Promoting);
    using E = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(run.Events(), (E{{"start", "Floor001"}, {"complete", "Floor001"}}));
    size_t promotions = 0;
    for (auto& line : log.Infos()) promotions += line == "升职";
    EXPECT_EQ(promotions, 1u);
}

namespace {

// Places a board every rEvery frames until rBoards are down or the worker is promoted, then lets
// the last rise end. Returns the frame (counted from the first board) the promotion started in,
// or -1.
int BoardsEvery(LevelWorld& rRun, int rEvery, int rBoards) {
    int promotedAt = -1;
    for (int frame = 0; frame < rEvery * rBoards + 60; ++frame) {
        if (frame % rEvery == 0 && frame / rEvery < rBoards) rRun.Level()->MoneyBoardLevelUp();
        rRun.world.RunFrames(1);
        if (promotedAt < 0 && rRun.Worker()->CurState() == ECharacterState::Promoting) promotedAt = frame;
    }
    return promotedAt;
}

}  // namespace

TEST(BoardColumn, StacksToOneBoardPerLevelUpWhateverThePace) {
    // 47 frames: fresh at Speed 1; 21: at fatigue 50; 5: Speed 20, faster than one 0.2 s rise.
    for (int every : {47, 21, 5}) {
        LevelWorld run(LevelOptions{.boardsPerFloor = 40});
        run.Play();
        const float base = run.DeskY();
        const int boards = 12;
        BoardsEvery(run, every, boards);
        EXPECT_NEAR(run.DeskY(), base + float(boards) * 0.088f, 1e-4f) << every << " frames apart";
        Engine::Transform* pool = run.Boards()->GetTransform();
        ASSERT_EQ(pool->GetChildCount(), size_t(boards));
        for (int i = 0; i < boards; ++i)
            EXPECT_NEAR(pool->GetChild(i)->GetPosition().y, base + 0.088f * float(i), 1e-4f) << every << " board " << i;
        EXPECT_EQ(run.DeskLabel(), "27%") << every << " frames apart: one board behind, 11 of 40";
    }
}

TEST(BoardColumn, ThePromotionStartsOnceAtTheEndOfTheRiseThatReachesTheCeiling) {
    using E = std::vector<std::pair<std::string, std::string>>;
    for (int every : {47, 21, 5}) {
        LevelWorld run(LevelOptions{.boardsPerFloor = 6});
        run.Play();
        Engine::Transform* desk = run.Desk()->GetTransform();
        const float base = run.DeskY();
        Engine::LogCapture log;
        // More boards come than the floor needs: the full column takes no more.
        const int promotedAt = BoardsEvery(run, every, 9);
        // The sixth board comes in frame 5 * every; its 0.2 s rise ends in the twelfth frame
        // from there.
        EXPECT_EQ(promotedAt, 5 * every + 11) << every << " frames apart";
        EXPECT_EQ(run.Boards()->BoardCount(), 6) << every;
        EXPECT_NEAR(desk->GetPosition().y, base + 6 * 0.088f, 1e-4f) << every;
        EXPECT_EQ(run.Events(), (E{{"start", "Floor001"}, {"complete", "Floor001"}})) << every;
        size_t promotions = 0;
        for (auto& line : log.Infos()) promotions += line == "升职";
        EXPECT_EQ(promotions, 1u) << every;
    }
}

TEST(BoardColumn, ARiseThatEndsAfterDeathDoesNothing) {
    LevelWorld run(LevelOptions{.boardsPerFloor = 3});
    run.Play();
    for (int i = 0; i < 2; ++i) {
        run.Level()->MoneyBoardLevelUp();
        run.world.RunSeconds(0.25f);
    }
    // The last board's rise is under way when the worker works himself to death.
    run.Level()->MoneyBoardLevelUp();
    run.Worker()->fatigueValue = 100.5f;
    run.Worker()->Work();
    ASSERT_EQ(run.Worker()->CurState(), ECharacterState::Dead);
    const int loads = run.world.SceneLoadCount();
    run.world.RunSeconds(3.f);
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Dead);
    EXPECT_EQ(run.Game()->CurStatus(), EGameStatus::Fail);
    EXPECT_EQ(GameData::CurFloorIndex(), 0);
    EXPECT_EQ(run.world.SceneLoadCount(), loads);
    using E = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(run.Events(), (E{{"start", "Floor001"}, {"fail", "Floor001"}}));
}

TEST(BoardColumn, ARiseThatEndsAfterDeathOnTheTopFloorDoesNotResetTheTower) {
    LevelWorld run(LevelOptions{.boardsPerFloor = 1});
    GameData::SetCurFloorIndex(12);
    run.Play();
    run.Level()->MoneyBoardLevelUp();
    run.Worker()->fatigueValue = 100.5f;
    run.Worker()->Work();
    const int loads = run.world.SceneLoadCount();
    run.world.RunSeconds(0.5f);
    EXPECT_EQ(GameData::CurFloorIndex(), 12);
    EXPECT_EQ(run.world.SceneLoadCount(), loads);
}

// A floor left mid-way (a quit, a killed app, a death and its retry: each places the level from the
// store again) comes back with the column it had; a promotion starts the next floor with none.
TEST(BoardColumn, AReloadMidFloorBuildsTheStoredColumnAgain) {
    LevelWorld run(LevelOptions{.boardsPerFloor = 20});
    run.Play();
    const float y0 = run.DeskY();
    for (int i = 0; i < 7; ++i) {
        run.Level()->MoneyBoardLevelUp();
        run.world.RunSeconds(0.25f);
    }
    EXPECT_EQ(GameData::FloorBoards(), 7);
    run.Game()->LoadSceneByLevel();
    run.world.RunFrames(2);
    EXPECT_EQ(run.Level()->ColumnBoards(), 7);
    EXPECT_NEAR(run.DeskY(), y0 + 7 * 0.088f, 1e-4f);
    EXPECT_EQ(run.DeskLabel(), "30%") << "one board behind, as in play";
    Engine::Transform* pool = run.Boards()->GetTransform();
    ASSERT_EQ(pool->GetChildCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(pool->GetChild(i)->GetPosition().y, y0 + 0.088f * float(i), 1e-4f) << i;
        EXPECT_NEAR(pool->GetChild(i)->GetLocalScale().x, 1.f, 1e-4f) << i;
    }
    // The rest of the column finishes the floor, and the next floor starts afresh.
    run.Game()->GameStart();
    for (int i = 7; i < 20; ++i) {
        run.Level()->MoneyBoardLevelUp();
        run.world.RunSeconds(0.25f);
    }
    EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Promoting);
    EXPECT_EQ(GameData::CurFloorIndex(), 1);
    EXPECT_EQ(GameData::FloorBoards(), 0);
}

// A stored column the floor cannot hold (a store edited by hand) is built one board short of the
// ceiling: the next board of play finishes the floor, and nothing is skipped.
TEST(BoardColumn, AStoredColumnAboveTheCeilingComesBackOneBoardShort) {
    for (int stored : {20, 500}) {
        LevelWorld run(LevelOptions{.boardsPerFloor = 20});
        Engine::LogCapture log;
        Engine::Prefs::SetInt(GameData::kFloorBoards, stored);
        run.Play();
        EXPECT_EQ(run.Level()->ColumnBoards(), 19) << stored;
        size_t complaints = 0;
        for (const std::string& line : log.Errors()) complaints += line.find("stored column") != std::string::npos;
        EXPECT_EQ(complaints, stored > 20 ? 1u : 0u) << stored;
        EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Resting) << stored;
        run.Level()->MoneyBoardLevelUp();
        run.world.RunSeconds(0.25f);
        EXPECT_EQ(run.Worker()->CurState(), ECharacterState::Promoting) << stored;
    }
}

// A hold that runs into the end of play leaves the worker as that end names him: resting under
// the complete screen, at half-time on the next floor after a promotion, dead after a burn-out, never working on with
// nobody at the controls.
TEST(Promotion, AHoldIntoTheEndOfPlayLeavesTheWorkerAsThatEndNamesHim) {
    struct Case {
        const char* name;
        int floor;
        bool burnOut;
        ECharacterState after;
    };
    const Case cases[] = {
        {"the tower's top", 12, false, ECharacterState::Resting},
        {"a floor below it: promoted, at half-time", 3, false, ECharacterState::None},
        {"a burn-out", 3, true, ECharacterState::Dead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelWorld run(LevelOptions{.boardsPerFloor = c.burnOut ? 1000 : 3});
        GameData::SetCurFloorIndex(c.floor);
        run.Play();
        run.Press();
        for (int i = 0; i < 1200 && run.Game()->IsGaming(); ++i) run.world.RunFrames(1);
        ASSERT_FALSE(run.Game()->IsGaming()) << "play ended under the held finger";
        run.world.RunSeconds(0.5f);
        EXPECT_NE(run.Worker()->CurState(), ECharacterState::Working) << "nobody works him now";
        run.Release();
        run.world.RunFrames(2);
        EXPECT_EQ(run.Worker()->CurState(), c.after);
    }
}
