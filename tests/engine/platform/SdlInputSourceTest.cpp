/*
 * Feeds hand-made SDL events to the input source and checks what a game then reads through Input.
 * Handle turns window points or finger fractions into display pixels and passes them to the
 * InputModule, and the next world step makes them visible, so the tests alternate between Feed and
 * Frame. The source remembers held fingers between events, which is why lifts are fed and extra
 * frames run before a new gesture starts.
 */
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlInputSource.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The position is in window points counted from the top left. An rWhich of SDL_TOUCH_MOUSEID marks
// a mouse event that SDL made from a touch.
SDL_Event MouseButton(Uint32 rType, int rX, int rY, Uint32 rWhich = 0, Uint8 rButton = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = rType;
    e.button.which = rWhich;
    e.button.button = rButton;
    e.button.x = rX;
    e.button.y = rY;
    return e;
}

SDL_Event MouseMotion(int rX, int rY, Uint32 rWhich = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = rWhich;
    e.motion.x = rX;
    e.motion.y = rY;
    return e;
}

// The position is a fraction of the window, 0 to 1 from the top left, not points. Any rTouch other
// than SDL_MOUSE_TOUCHID stands for a real touch device.
SDL_Event Finger(Uint32 rType, SDL_FingerID rFinger, float rX, float rY, SDL_TouchID rTouch = 7) {
    SDL_Event e{};
    e.type = rType;
    e.tfinger.touchId = rTouch;
    e.tfinger.fingerId = rFinger;
    e.tfinger.x = rX;
    e.tfinger.y = rY;
    return e;
}

SDL_Event Key(SDL_Keycode rKey, bool rRepeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = rKey;
    e.key.repeat = rRepeat ? 1 : 0;
    return e;
}

// GoogleTest builds a new fixture for each test, so no held finger or key carries over from one to
// the next.
class SdlInputSourceTest : public ::testing::Test {
protected:
    SdlInputSourceTest() {
        input = world.AddModule<InputModule>();
        // A high-DPI window: 540 x 960 points drawn into 1080 x 1920 pixels.
        source.SetWindowPoints(540, 960);
        world.SetDisplay(Display::Whole(1080, 1920));
    }
    // Drops Handle's result; a test that needs to know whether the event was used calls Handle
    // itself.
    void Feed(const SDL_Event& e) { source.Handle(e, *input, world.GetDisplay()); }
    void Frame() { world.Step(1.f / 60); }
    World world;
    InputModule* input;
    SdlInputSource source;
};

TEST_F(SdlInputSourceTest, TheMouseIsThePointerInPixelsFromTheLowerLeft) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    Frame();
    EXPECT_TRUE(Input::GetPointerDown());
    // Points double into pixels: x 100 becomes 200, and 200 from the top becomes 400, so y is 1920
    // - 400 = 1520.
    EXPECT_EQ(Input::PointerPosition(), Vec2(200, 1920 - 400));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0)->fingerId, Input::kMouseFingerId);

    Feed(MouseMotion(0, 960));
    Frame();
    EXPECT_EQ(Input::PointerPosition(), Vec2(0, 0)) << "the bottom edge of the window is y 0";
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 0, 960));
    Frame();
    EXPECT_TRUE(Input::GetPointerUp());
}

TEST_F(SdlInputSourceTest, TouchesAreFingersWithSmallIdsAndTheirPosition) {
    Feed(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    Feed(Finger(SDL_FINGERDOWN, 4242, 0.5f, 1.f));
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0)->fingerId, 0);
    // A quarter of 1080 is 270, and a quarter of 1920 down from the top leaves 1440.
    EXPECT_EQ(Input::GetTouch(0)->position, Vec2(270, 1440));
    EXPECT_EQ(Input::GetTouch(1)->fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1)->position, Vec2(540, 0));
    EXPECT_EQ(input->PointerFingerId(), 0);
    EXPECT_TRUE(Input::GetPointer()) << "the first finger drives the primary pointer";

    // The first finger lifts; a new finger takes the freed id 0 and the second keeps 1.
    Feed(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
    // Two frames: a lifted touch is still reported in the first, as ended, and is gone after the
    // second.
    Frame();
    Frame();
    Feed(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f));
    Frame();
    std::vector<int> ids;
    for (int i = 0; i < Input::TouchCount(); ++i) ids.push_back(Input::GetTouch(i)->fingerId);
    // Only the set of ids matters here, not the order in which touches are listed.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{0, 1}));
}

TEST_F(SdlInputSourceTest, CopiesSdlMakesOfTouchesAndOfTheMouseAreNotCountedTwice) {
    // What SDL sends for one tap when it synthesises both directions.
    Feed(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    // 270, 480 is the middle in points, the same spot as the finger at 0.5, 0.5.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID));
    Feed(MouseMotion(270, 480, SDL_TOUCH_MOUSEID));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0)->fingerId, 0);

    // And for one mouse click.
    Feed(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    Frame();
    Frame();
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    // Dividing by the window's points puts this copy exactly where the mouse was pressed.
    Feed(Finger(SDL_FINGERDOWN, 0, 10.f / 540, 10.f / 960, SDL_MOUSE_TOUCHID));
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // The mouse's own id shows that the real event was kept and the copy dropped.
    EXPECT_EQ(Input::GetTouch(0)->fingerId, Input::kMouseFingerId);
}

TEST_F(SdlInputSourceTest, StrayEventsAreIgnored) {
    struct Case {
        const char* what;
        SDL_Event event;
    };
    const Case cases[] = {
        {"a right click", MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT)},
        {"a release with no press", MouseButton(SDL_MOUSEBUTTONUP, 5, 5)},
        {"motion of a finger never down", Finger(SDL_FINGERMOTION, 55, 0.5f, 0.5f)},
        {"a lift of a finger never down", Finger(SDL_FINGERUP, 56, 0.5f, 0.5f)},
        {"a held key repeating", Key(SDLK_SPACE, true)},
    };
    for (const Case& c : cases) {
        // Handle returns false for an event it makes no use of. The cases share one source, so
        // each must also leave nothing behind for the next.
        EXPECT_FALSE(source.Handle(c.event, *input, world.GetDisplay())) << c.what;
        Frame();
        EXPECT_EQ(Input::TouchCount(), 0) << c.what;
        EXPECT_FALSE(Input::GetPointer() || Input::GetPointerUp() || Input::GetKeyDown("space")) << c.what;
    }
}

TEST_F(SdlInputSourceTest, KeysGoByLowerCaseName) {
    const std::pair<SDL_Keycode, const char*> cases[] = {
        {SDLK_SPACE, "space"}, {SDLK_ESCAPE, "escape"}, {SDLK_a, "a"}, {SDLK_RETURN, "return"}, {SDLK_F1, "f1"}};
    for (auto [key, name] : cases) {
        Feed(Key(key));
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(name)) << name;
        // No key release is fed, so the second frame alone must end the pressed state.
        Frame();
        EXPECT_FALSE(Input::GetKeyDown(name)) << name << " is pressed in one frame only";
    }
}

TEST_F(SdlInputSourceTest, InAPillarboxPositionsCountFromTheGameAreasLowerLeft) {
    // A landscape window of 1600 x 900 points and pixels: the game is the 675 wide strip at 462.
    source.SetWindowPoints(1600, 900);
    world.SetDisplay(Display::ForFramebuffer(1600, 900));
    // The strip starts at (1600 - 675) / 2 = 462.5, taken as 462, so this is 100 to the right of
    // its left edge.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 462 + 100, 900 - 200));
    Frame();
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 200));
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 462 + 100, 900 - 200));
    Feed(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    Frame();
    // The mouse was released in the same frame the finger landed; the second frame clears the
    // ended mouse touch so that one remains.
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // Half of 1600 is 800, and 800 - 462 = 338 from the strip's left edge.
    EXPECT_EQ(Input::GetTouch(0)->position, Vec2(800 - 462, 450)) << "the window's middle is the area's";
    Feed(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
    Feed(Key(SDLK_SPACE));
    Frame();
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // The space bar acts as a touch with an id of its own, placed at a fixed fraction of the 675 x
    // 900 game area and not of the whole window.
    EXPECT_EQ(Input::GetTouch(0)->fingerId, SdlInputSource::kSpaceFingerId);
    EXPECT_EQ(Input::GetTouch(0)->position, Vec2(675 * SdlInputSource::kSpaceX, 900 * SdlInputSource::kSpaceY));
}

TEST_F(SdlInputSourceTest, LosingFocusLiftsWhatIsHeld) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    Feed(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    Frame();
    source.ReleaseAll(*input);
    Frame();
    // The lift shows as a release for one frame, and the touches are gone in the next.
    EXPECT_TRUE(Input::GetPointerUp());
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetPointer());
    // The source's own record must be emptied too, or the finger would still count as held.
    EXPECT_EQ(source.FingersDown(), 0);
}

}  // namespace
