// The run's standing notices on the begin screen: a second game on a profile another game holds
// says on screen, for as long as it runs, that it is not saving; a game that saves shows nothing.
#include "ScreenRun.h"
#include "engine/prefs/ProfileLock.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/GameStartup.h"
#include "game/screens/NoticeBoard.h"

using namespace ScreenTest;
using GameCore::Data::GameData;
using UI::Scripts::NoticeBoard;

namespace {

constexpr const char* kNotSaving = "Another Corner Office is running: this one is not saving";

// The notice box as the player sees it: on, inside the canvas, and its text.
struct Shown {
    bool visible = false;
    bool onScreen = false;
    std::string text;
};

Shown NoticeOf(const ScreenRun& rRun) {
    Shown s;
    Engine::SceneObject* box = rRun.Find("BeginPanel", "Notices/Box");
    if (!box) return s;
    s.visible = box->IsActiveInHierarchy();
    const Engine::UIRect r = box->GetComponent<Engine::RectTransform>()->GetCanvasRect();
    const Engine::Vec2 canvas = Engine::Display::Current().CanvasSize();
    s.onScreen = r.x >= 0 && r.y >= 0 && r.x + r.width <= canvas.x && r.y + r.height <= canvas.y;
    s.text = TextAt(rRun, "BeginPanel", "Notices/Box/Text");
    return s;
}

// The text as it reads with its line breaks taken for spaces.
std::string OneLine(std::string rText) {
    for (char& c : rText)
        if (c == '\n') c = ' ';
    return rText;
}

}  // namespace

TEST(Notices, ASecondGameOnAHeldProfileSaysOnItsBeginScreenThatItIsNotSaving) {
    for (bool held : {true, false}) {
        SCOPED_TRACE(held ? "the profile is held by another game" : "the profile is free");
        ScreenRun run;
        std::optional<Engine::ProfileLock> other;
        if (held) other.emplace(run.prefs.File());
        ASSERT_TRUE(GameCore::OpenProfile(run.prefs.File(), false));
        run.Launch();
        ASSERT_TRUE(run.IsOpen("BeginPanel"));
        Shown s = NoticeOf(run);
        EXPECT_EQ(s.visible, held);
        if (!held) continue;
        EXPECT_TRUE(s.onScreen);
        EXPECT_EQ(OneLine(s.text), kNotSaving);
        EXPECT_NE(s.text.find('\n'), std::string::npos) << "broken into lines that stay big enough to read";

        // It lasts: after a while, and on the begin screen of the next visit (a reload).
        run.world.RunSeconds(10.f);
        EXPECT_TRUE(NoticeOf(run).visible);
        GameCore::Manager::GameManager::Instance()->LoadSceneByLevel();
        run.world.RunFrames(3);
        ASSERT_TRUE(run.IsOpen("BeginPanel"));
        EXPECT_TRUE(NoticeOf(run).visible);
        EXPECT_EQ(OneLine(NoticeOf(run).text), kNotSaving);
        Engine::Prefs::Close();
    }
}

TEST(Notices, TheBoardFollowsPostsAndWithdrawals) {
    ScreenRun run;
    run.Launch();
    EXPECT_FALSE(NoticeOf(run).visible);
    Engine::Notices::Post("a", "First");
    Engine::Notices::Post("b", "Second");
    run.world.RunFrames(1);
    EXPECT_TRUE(NoticeOf(run).visible);
    EXPECT_EQ(NoticeOf(run).text, "First\nSecond");
    Engine::Notices::Post("a", "First again");  // replaces, keeps its place
    Engine::Notices::Withdraw("b");
    run.world.RunFrames(1);
    EXPECT_EQ(NoticeOf(run).text, "First again");
    Engine::Notices::Withdraw("a");
    run.world.RunFrames(1);
    EXPECT_FALSE(NoticeOf(run).visible);
}

TEST(Notices, LongNoticesBreakAtSpaces) {
    struct Case {
        const char* text;
        int length;
        const char* lines;
    };
    const Case cases[] = {
        {"short", 10, "short"},
        {"one two three", 7, "one two\nthree"},
        {"one two three", 3, "one\ntwo\nthree"},
        {"unbreakable word", 4, "unbreakable\nword"},
        {"", 5, ""},
        {"\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9", 7, "\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9"},  // letters, not bytes
    };
    for (const Case& c : cases) EXPECT_EQ(NoticeBoard::Wrap(c.text, c.length), c.lines) << c.text;
}
