// The paged grid: how many sub pages a list makes, where each rests, flipping by dragging, the
// random unlock's hops, selecting, and the page's own faults.
#include "StoreRun.h"
#include "engine/core/Random.h"
#include "game/screens/ButtonFeedback.h"

using namespace StoreTest;

namespace {

// Runs frames until the page's run has ended, recording each hop of the highlight (item positions)
// and, when asked, the game time it was seen at.
std::vector<int> RecordRun(StoreRun& rRun, std::vector<double>* rSeenAt = nullptr) {
    std::vector<int> hops;
    StoreScrollPage* page = rRun.Page();
    const std::vector<StoreUiItem*> items = rRun.Items();
    StoreUiItem* last = rRun.Selected();
    for (int frame = 0; frame < 600 && !page->CanControl(); ++frame) {
        rRun.world.RunFrames(1);
        // Hops come at most one per frame here: their gaps are longer than a frame after the first two.
        StoreUiItem* now = rRun.Selected();
        if (now != last && now) {
            for (size_t i = 0; i < items.size(); ++i)
                if (items[i] == now) hops.push_back(int(i));
            if (rSeenAt) rSeenAt->push_back(rRun.world.Time().time);
        }
        last = now;
    }
    return hops;
}

}  // namespace

TEST(StoreScrollPage, SubPagesPointsAndWhereEachSubPageRests) {
    struct Case {
        int skins;
        int subPages;
        float per;
    };
    for (Case c : {Case{13, 3, 0.5f}, Case{12, 2, 1.f}, Case{6, 1, 0.f}}) {
        SCOPED_TRACE(c.skins);
        StoreRun run(SkinList(c.skins));
        run.OpenStore();
        StoreScrollPage* page = run.Page();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(run.SubPageCount(), c.subPages);
        // The last sub page holds what is left over.
        Engine::Transform* group = page->GetObject()->Find("Group")->GetTransform();
        EXPECT_EQ(group->GetChild(c.subPages - 1)->GetChildCount(), c.skins - 6 * (c.subPages - 1));
        // Flip to each sub page in turn: it rests exactly in the viewport, and one more drag
        // past the last keeps it.
        const Engine::UIRect view = page->GetObject()->GetComponent<Engine::RectTransform>()->GetCanvasRect();
        for (int k = 0; k < c.subPages + 1; ++k) {
            if (k > 0) run.Drag(-300.f);
            run.world.RunSeconds(0.5f);
            const int shown = std::min(k, c.subPages - 1);
            EXPECT_EQ(page->GetCurrentPageIndex(), shown);
            EXPECT_NEAR(run.Scroll()->GetHorizontalNormalizedPosition(), c.per * float(shown), 1e-4f);
            // The sub page on show lies centred in the 1080-wide screen, its neighbours off it.
            for (int s = 0; s < c.subPages; ++s) {
                Engine::UIRect r =
                    group->GetChild(s)->GetObject()->GetComponent<Engine::RectTransform>()->GetCanvasRect();
                if (s == shown) {
                    EXPECT_NEAR(r.x + r.width / 2, 540.f, 0.5f) << "sub page " << s;
                    EXPECT_GE(r.x, view.x);
                } else {
                    EXPECT_TRUE(r.XMax() <= 0.f || r.x >= 1080.f) << "sub page " << s << " shows at " << r.x;
                }
            }
            // The point of the sub page on show has its overlay hidden.
            for (int p = 0; p < c.subPages; ++p)
                EXPECT_EQ(run.Points()->GetChild(p)->GetChild(0)->GetObject()->IsActiveSelf(), p != shown);
        }
        // Back to the first, and one more to the right keeps it.
        for (int k = 0; k < c.subPages + 1; ++k) run.Drag(300.f);
        run.world.RunSeconds(0.5f);
        EXPECT_EQ(page->GetCurrentPageIndex(), 0);
        EXPECT_NEAR(run.Scroll()->GetHorizontalNormalizedPosition(), 0.f, 1e-4f);
    }
}

TEST(StoreScrollPage, ALoneLockedItemUnlocksAfterFourTenthsOfASecond) {
    StoreRun run(SkinList(2));
    GameData::SetPlayerMoney(150);
    run.OpenStore();
    run.PressButton("Main/BG/RandomUnlockBtn");
    ASSERT_FALSE(run.Page()->CanControl());
    run.world.RunSeconds(0.33f);
    EXPECT_FALSE(run.Item(1)->IsUnlock());
    EXPECT_FALSE(run.Page()->CanControl());
    run.world.RunSeconds(0.1f);
    EXPECT_TRUE(run.Item(1)->IsUnlock());
    EXPECT_TRUE(run.Page()->CanControl());
    EXPECT_EQ(run.Selected(), run.Item(1));
    EXPECT_EQ(Engine::Prefs::GetInt("Skin1", 0), 1);
    EXPECT_EQ(Engine::Prefs::GetInt("CurSelectSkinIndex", 0), 1);
}

TEST(StoreScrollPage, TheUnlockIsStoredAtThePressAndTheRunsEndWritesNothing) {
    StoreRun run(SkinList(2));
    GameData::SetPlayerMoney(150);
    run.OpenStore();
    run.PressButton("Main/BG/RandomUnlockBtn");
    ASSERT_FALSE(run.Page()->CanControl());
    EXPECT_EQ(GameData::PlayerMoney(), 0);
    EXPECT_TRUE(GameData::IsUnlock(1));
    EXPECT_EQ(GameData::CurSelectSkinIndex(), 1);
    // The prefs tool, on the same store, picks the first skin again while the highlight runs ...
    GameData::SetCurSelectSkinIndex(0);
    run.world.RunSeconds(0.5f);
    ASSERT_TRUE(run.Page()->CanControl());
    EXPECT_TRUE(run.Item(1)->IsUnlock());
    // ... and the card that shows the unlock at the end leaves the store as it stands.
    EXPECT_EQ(GameData::CurSelectSkinIndex(), 0);
}

TEST(StoreScrollPage, SixLockedItemsAndTwelveHopsVisitEachTwiceAndUnlockTheLast) {
    // Skins 1 to 7: the first sub page holds six locked skins.
    StoreRun run(SkinList(7, 1));
    GameData::SetPlayerMoney(150);
    run.OpenStore();
    // A seed that draws twelve hops: twice round the six.
    uint64_t seed = 0;
    for (;; ++seed) {
        Engine::Random::InitState(seed);
        if (StoreScrollPage::DrawHops(6) == 12) break;
    }
    Engine::Random::InitState(seed);
    run.Store()->OnClickRandomUnlockBtn();
    const double started = run.world.Time().time;
    std::vector<double> seenAt;
    std::vector<int> hops = RecordRun(run, &seenAt);
    const double took = run.world.Time().time - started;
    // Long enough to watch, short enough not to wait: about a second and a half ...
    EXPECT_GT(took, 1.2);
    EXPECT_LT(took, 2.0);
    // ... slowing down: the last hop waits a quarter second, several times the first ones' gap.
    ASSERT_GE(hops.size(), 8u);
    const double lastGap = seenAt[seenAt.size() - 1] - seenAt[seenAt.size() - 2];
    EXPECT_GT(lastGap, 0.2);
    EXPECT_GT(lastGap, 4 * (seenAt[2] - seenAt[1]));
    // What the frames see ends with both rounds.
    const std::vector<int> tail(hops.end() - 6, hops.end());
    EXPECT_EQ(tail, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(run.Item(5)->IsUnlock());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(run.Item(i)->IsUnlock()) << i;
    EXPECT_EQ(GameData::CurSelectSkinIndex(), 6);
    EXPECT_EQ(Engine::Prefs::GetInt("Skin6", 0), 1);
}

TEST(StoreScrollPage, TheWinnerMovesAmongTheLockedItemsAndTheHopsStayInRange) {
    // Over a few seeds the winner moves among the five locked items, and the hop count stays in 15..19.
    std::vector<int> wins(12, 0);
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        StoreRun run;
        GameData::SetPlayerMoney(150);
        run.OpenStore();
        Engine::Random::InitState(seed);
        const int hops = StoreScrollPage::DrawHops(5);
        Engine::Random::InitState(seed);
        run.Store()->OnClickRandomUnlockBtn();
        EXPECT_GE(hops, 15);
        EXPECT_LE(hops, 19);
        run.world.RunSeconds(2.3f);
        ASSERT_TRUE(run.Page()->CanControl());
        for (int i = 1; i < 6; ++i) wins[size_t(i)] += GameData::IsUnlock(i);
    }
    int winners = 0;
    for (int i = 1; i < 6; ++i) winners += wins[size_t(i)] > 0;
    EXPECT_GE(winners, 3);
}

TEST(StoreScrollPage, ALockedItemDoesNothingAndAnUnlockedOneTakesTheMark) {
    StoreRun run;
    GameData::UnlockSkin(4);
    run.OpenStore();
    const auto centre = [&](int i) {
        Engine::UIRect r = run.Item(i)->GetObject()->GetComponent<Engine::RectTransform>()->GetCanvasRect();
        return Engine::Vec2(r.x + r.width / 2, r.y + r.height / 2);
    };
    run.Tap(centre(2));
    EXPECT_EQ(GameData::CurSelectSkinIndex(), 0);
    EXPECT_EQ(run.Selected(), run.Item(0));
    // ... but says so: the denied shake and knock.
    EXPECT_EQ(run.Item(2)->GetObject()->GetComponent<UI::Scripts::ButtonFeedback>()->LastClipName(), "Denied");
    run.Tap(centre(4));
    EXPECT_EQ(GameData::CurSelectSkinIndex(), 4);
    EXPECT_EQ(run.Selected(), run.Item(4));
    EXPECT_FALSE(run.Item(0)->IsSelectShown());
    EXPECT_TRUE(run.Item(4)->IsSelectShown());
}

TEST(StoreScrollPage, AStoredSelectionOfNoSkinStartsWithoutAMarkAndSelectingStillWorks) {
    StoreRun run;
    GameData::SetCurSelectSkinIndex(42);
    run.OpenStore();
    EXPECT_EQ(run.Selected(), nullptr);
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(run.Item(i)->IsSelectShown()) << i;
    Engine::UIRect r = run.Item(0)->GetObject()->GetComponent<Engine::RectTransform>()->GetCanvasRect();
    run.Tap({r.x + r.width / 2, r.y + r.height / 2});
    EXPECT_EQ(GameData::CurSelectSkinIndex(), 0);
    EXPECT_TRUE(run.Item(0)->IsSelectShown());
    EXPECT_EQ(run.log.CountErrors(), 0u);
}

TEST(StoreScrollPage, ADragThatEndsDuringARunDoesNotLeaveThePageStuck) {
    StoreRun run(SkinList(13));
    GameData::SetPlayerMoney(150);
    run.OpenStore();
    StoreScrollPage* page = run.Page();
    Engine::PointerEventData down;
    down.position = {400, 500};
    page->OnBeginDrag(down);
    ASSERT_TRUE(page->OnRandomBtnClick(150));
    Engine::PointerEventData up;
    up.position = {100, 500};
    page->OnEndDrag(up);  // ignored for flipping: the run is on
    run.world.RunSeconds(2.5f);
    ASSERT_TRUE(page->CanControl());
    EXPECT_EQ(page->GetCurrentPageIndex(), 0);
    // The page answers the next drag and eases to the next sub page.
    run.Drag(-300.f);
    run.world.RunSeconds(0.5f);
    EXPECT_EQ(page->GetCurrentPageIndex(), 1);
    EXPECT_NEAR(run.Scroll()->GetHorizontalNormalizedPosition(), 0.5f, 1e-4f);
}
