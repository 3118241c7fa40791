/*
 * Pushes pointer events into a world's input module, steps the world and reads back what game code
 * sees through the static Input calls. Pushed events wait in a queue until the next step, which
 * turns them into held, down and up states; the down and up marks and the frame's event list last
 * until the step after. The later tests cover a text script that delivers such events at given
 * times, and the errors it logs for bad lines and for files it refuses.
 */
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// One frame's readings taken together, so a run of frames can be compared with a table.
struct Frame {
    bool held, down, up;
    int touches;
};

class InputTest : public ::testing::Test {
protected:
    // The world is a member and already built when this body runs. gtest makes a new fixture for
    // each test, so no queued event carries over to the next one.
    InputTest() { input = world.AddModule<InputModule>(); }
    Frame Read() { return {Input::GetPointer(), Input::GetPointerDown(), Input::GetPointerUp(), Input::TouchCount()}; }
    // Only queues the event: the Input calls don't show it before the next Step. The defaults
    // stand for the mouse.
    void Push(InputEventType rType, int rFinger = InputModule::kMouseFingerId, Vec2 rPos = {10, 20}) {
        InputEvent e;
        e.type = rType;
        e.fingerId = rFinger;
        e.position = rPos;
        input->Push(e);
    }
    World world;
    InputModule* input;
};

TEST_F(InputTest, PressHoldReleaseEdgesComeOncePerFrame) {
    std::vector<Frame> seen;
    Push(InputEventType::PointerDown);
    world.Step(1.f / 60);
    seen.push_back(Read());
    world.Step(1.f / 60);
    seen.push_back(Read());
    Push(InputEventType::PointerUp);
    world.Step(1.f / 60);
    seen.push_back(Read());
    world.Step(1.f / 60);
    seen.push_back(Read());
    // Columns are held, down, up and touches. In the release frame the pointer is no longer held
    // but still counts as a touch; it is gone one frame later.
    std::vector<Frame> expect = {
        {true, true, false, 1}, {true, false, false, 1}, {false, false, true, 1}, {false, false, false, 0}};
    ASSERT_EQ(seen.size(), expect.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].held, expect[i].held) << "frame " << i;
        EXPECT_EQ(seen[i].down, expect[i].down) << "frame " << i;
        EXPECT_EQ(seen[i].up, expect[i].up) << "frame " << i;
        EXPECT_EQ(seen[i].touches, expect[i].touches) << "frame " << i;
    }
}

TEST_F(InputTest, AClickInsideOneFrameIsNotLost) {
    Push(InputEventType::PointerDown);
    // Both events wait for the same step. The press is shown in that frame and the release is put
    // off to the next one; applied together they would leave nothing held for code that polls once
    // a frame.
    Push(InputEventType::PointerUp);
    world.Step(1.f / 60);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    world.Step(1.f / 60);
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(InputTest, SecondFingerDoesNotTakeThePrimaryPointer) {
    Push(InputEventType::PointerDown, 0, {1, 1});
    // Finger 0 came first and stays the primary pointer. The second finger adds to the touch
    // count, but neither its position nor its release shows in the pointer calls.
    Push(InputEventType::PointerDown, 1, {5, 5});
    world.Step(1.f / 60);
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
    Push(InputEventType::PointerUp, 1, {5, 5});
    world.Step(1.f / 60);
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_FALSE(Input::GetPointerUp());
    EXPECT_EQ(Input::GetTouch(0)->fingerId, 0);
}

TEST_F(InputTest, ReleasingAllLiftsEveryFingerDownAlsoOnesStillQueued) {
    // The window loses the focus with the mouse held, one finger held and moved since the last
    // frame, one finger lifted and another just pressed, neither applied yet.
    Push(InputEventType::PointerDown, InputModule::kMouseFingerId, {1, 1});
    Push(InputEventType::PointerDown, 0, {2, 2});
    Push(InputEventType::PointerDown, 1, {3, 3});
    world.Step(1.f / 60);
    Push(InputEventType::PointerMove, 0, {4, 4});
    Push(InputEventType::PointerUp, 1, {3, 3});
    Push(InputEventType::PointerDown, 2, {5, 5});
    EXPECT_TRUE(input->IsDown(2)) << "a queued press counts for the source's next event";
    EXPECT_FALSE(input->IsDown(1)) << "so does a queued release";
    // IsDown answers false at once, while the releases themselves are queued and reach the frame's
    // events with the next step.
    input->ReleaseAll();
    for (int finger : {-1, 0, 1, 2}) EXPECT_FALSE(input->IsDown(finger)) << finger;
    world.Step(1.f / 60);
    std::vector<std::pair<int, Vec2>> lifted;
    for (const InputEvent& e : input->FrameEvents())
        if (e.type == InputEventType::PointerUp) lifted.emplace_back(e.fingerId, e.position);
    // Finger 1's own release first, as it was queued; then one for each of the others.
    const std::vector<std::pair<int, Vec2>> want = {{1, {3, 3}}, {-1, {1, 1}}, {0, {4, 4}}, {2, {5, 5}}};
    EXPECT_EQ(lifted, want) << "each once, where it was last";
    // Lifted touches still count in the frame of their release, so it takes one more step to reach
    // zero.
    world.Step(1.f / 60);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(InputTest, TheFramesEventsStayReadableForOneFrameInTheirOrder) {
    Push(InputEventType::PointerDown, 0, {1, 1});
    Push(InputEventType::PointerMove, 0, {2, 2});
    Push(InputEventType::PointerUp, 0, {3, 3});
    world.Step(1.f / 60);
    std::vector<InputEventType> types;
    // The list holds press, move and release in the one frame that took them, even though the
    // polled state spreads a click over two frames.
    for (const InputEvent& e : input->FrameEvents()) types.push_back(e.type);
    EXPECT_EQ(types, (std::vector<InputEventType>{InputEventType::PointerDown, InputEventType::PointerMove,
                                                  InputEventType::PointerUp}));
    world.Step(1.f / 60);
    EXPECT_TRUE(input->FrameEvents().empty());
}

TEST_F(InputTest, OverWidgetTestIsAskedWithTheFingerId) {
    EXPECT_FALSE(Input::IsPointerOverWidget(-1));
    // The module passes the finger id on and returns the function's answer. Before a function is
    // set the answer is false.
    input->SetOverWidgetTest([](int f) { return f == -1; });
    EXPECT_TRUE(Input::IsPointerOverWidget(-1));
    EXPECT_FALSE(Input::IsPointerOverWidget(0));
}

TEST(InputWithoutModule, ReadsAsNothingPressed) {
    World world;
    // The static calls have no module to ask here and must answer with empty values, including a
    // null touch.
    world.Step(1.f / 60);
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0), nullptr);
}

TEST(InputScript, DeliversEventsAtTheirTimesInScreenPixels) {
    World world;
    InputModule* input = world.AddModule<InputModule>();
    // Script positions are fractions of the display: 0.5 * 1000 and 0.25 * 2000 both give 500
    // pixels.
    world.SetDisplay(Display::Whole(1000, 2000));
    InputScript script;
    ASSERT_TRUE(script.Parse("# tap and hold\nat 0.5 down 0.5 0.25\n\nat 1 move 1 1\nat 1.5 up\nat 1.5 key space\n"));
    script.AttachTo(*input);
    int downFrame = -1, upFrame = -1;
    bool sawKey = false;
    Vec2 downAt{};
    // Counts from 1, so frame f ends at f / 60 seconds: the press at 0.5 s belongs to frame 30 and
    // the release at 1.5 s to frame 90.
    for (int f = 1; f <= 120; ++f) {
        world.Step(1.f / 60);
        if (Input::GetPointerDown()) downFrame = f, downAt = Input::PointerPosition();
        if (Input::GetPointerUp()) upFrame = f;
        // Gathers the key over the whole run, as its down mark has to be caught in the frame where
        // it shows.
        sawKey |= Input::GetKeyDown("space");
    }
    EXPECT_EQ(downFrame, 30);
    EXPECT_EQ(downAt, Vec2(500, 500));
    EXPECT_EQ(upFrame, 90);
    EXPECT_TRUE(sawKey);
}

TEST(InputScript, BadLinesAreReportedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* why;
    };
    for (Case c : std::vector<Case>{{"at 1 down 0.5", "expected X Y"},
                                    {"at x up", "bad or negative time"},
                                    {"at 1 jump", "unknown event 'jump'"},
                                    {"at 1 down 2 0", "between 0 and 1"},
                                    {"at 1 up now", "unexpected text"},
                                    {"down 1 1", "expected 'at SECONDS EVENT'"}}) {
        LogCapture log;
        InputScript s;
        EXPECT_FALSE(s.Parse(std::string("at 0 up\n") + c.text, "t.txt")) << c.text;
        ASSERT_EQ(log.CountErrors(), 1u) << c.text;
        EXPECT_TRUE(log.Contains("t.txt:2:")) << log.Errors()[0];
        EXPECT_TRUE(log.Contains(c.why)) << log.Errors()[0];
        EXPECT_TRUE(s.Entries().empty());
    }
}

TEST(InputScript, ABadLineIsQuotedByItsStartOnly) {
    LogCapture log;
    InputScript s;
    EXPECT_FALSE(s.Parse("at 0 up\nat 1 " + std::string(1u << 20, 'z'), "t.txt"));
    ASSERT_EQ(log.CountErrors(), 1u);
    const std::string line = log.Errors()[0];
    // The quote keeps 80 characters, "at 1 " being 5 and the z's 75, and then three dots. A line
    // of a megabyte thus can't flood the log.
    EXPECT_NE(line.find("\"at 1 " + std::string(75, 'z') + "...\""), std::string::npos) << line.substr(0, 200);
    EXPECT_LT(line.size(), 200u);
}

TEST(InputScript, OnlyAPlainFileOfBoundedSizeIsRead) {
    TestSupport::TempFolder tmp;
    // One byte over the limit, and made of '#' so that its content would pass as a comment: size
    // is the one reason to refuse it. The stream is a temporary, so the file is flushed and closed
    // at the end of the statement.
    std::ofstream(tmp / "big.txt") << std::string(InputScript::kMaxFileBytes + 1, '#');
    std::ofstream(tmp / "fine.txt") << "at 0.5 up\n";
    fs::create_directory(tmp / "folder");
    struct Case {
        fs::path path;
        const char* why;  // empty: read
    };
    const Case cases[] = {
        {tmp / "fine.txt", ""},
        {tmp / "folder", "is not a plain file"},  // once read as an empty script
        {"/dev/zero", "is not a plain file"},     // once read until memory ran out
        {tmp / "missing.txt", "could not be opened"},
        {tmp / "big.txt", "larger than 8388608 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        LogCapture log;
        InputScript s;
        const bool read = s.LoadFile(c.path.string());
        // An empty reason marks the case that must be read.
        EXPECT_EQ(read, *c.why == 0);
        if (read) {
            EXPECT_EQ(s.Entries().size(), 1u);
            EXPECT_EQ(log.CountErrors(), 0u);
            continue;
        }
        ASSERT_EQ(log.CountErrors(), 1u);
        EXPECT_TRUE(log.Contains(c.why)) << log.Errors()[0];
        // The message has to name the file as well as the reason.
        EXPECT_TRUE(log.Contains(c.path.string())) << log.Errors()[0];
    }
}

}  // namespace
