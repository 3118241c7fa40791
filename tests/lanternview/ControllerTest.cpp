/*
 * Checks how the controller opens, stacks, reuses, closes and destroys views, and how it works
 * with its configuration. The fixture registers "Reuse", which closing hides and keeps, and
 * "Once", which closing destroys. Tests call the controller or a view, step a frame where
 * destruction has to take effect, and then compare the root's children, the pool, the journal of
 * hooks and the calls recorded by the configuration. Loops build a new controller for each round
 * on the same root, so they end a round with ClearAll and Frame to leave nothing behind for the
 * next.
 */
#include "LVFixture.h"

using namespace LVTest;

namespace {

class ControllerTest : public LVFixture {
protected:
    // Only the configuration is made here. Each test makes its controller itself, so it can first
    // add entries, which matters because cached and default views are created as the controller
    // starts.
    ControllerTest() {
        config = std::make_shared<RecConfig>();
        config->Add("Reuse");
        config->Add("Once", true);
    }
    std::shared_ptr<RecConfig> config;
};

TEST_F(ControllerTest, OpeningTwiceReusesTheViewAndBringsItToTheFront) {
    auto c = MakeController(config);
    LV_AbstractView* first = c->OpenView("Reuse");
    c->OpenView("Once");
    LV_AbstractView* again = c->OpenView("Reuse", {LV_ViewData("Data", 1)});
    EXPECT_EQ(first, again);
    EXPECT_EQ(c->GetViewPool().size(), 2u);
    // Children are listed from back to front, so the last name is the view on top.
    EXPECT_EQ(Children(), (Lines{"Once", "Reuse"}));
    // Opening a view that is already shown runs its Open hook again, with no Close before it and
    // no second Init.
    EXPECT_EQ(TakeJournal(), (Lines{"Reuse:Init", "Reuse:Open", "Once:Init", "Once:Open", "Reuse:Open"}));
    EXPECT_EQ(static_cast<RecView*>(again)->lastCodes, (Lines{"Data"}));
    EXPECT_TRUE(again->isOpen);
    EXPECT_EQ(config->Count("OnAddView:Reuse"), 1);
}

TEST_F(ControllerTest, ANewViewIsNotInThePoolDuringItsFirstOpening) {
    auto c = MakeController(config);
    auto* v = static_cast<RecView*>(c->OpenView("Reuse"));
    // The flag starts as true, so false proves that the hook ran and missed the view. Code in a
    // first OnOpenView therefore can't find its own view through the controller by table name.
    EXPECT_FALSE(v->seenInPoolDuringOpen);
    c->OpenView("Reuse");
    EXPECT_TRUE(v->seenInPoolDuringOpen);
}

// A view that closes itself while it is being opened for the first time.
class QuitterView : public RecView {
public:
    void OnOpenView(const std::vector<LV_ViewData>& rValues) override {
        RecView::OnOpenView(rValues);
        // At this point the view is not in the pool yet, so the close has to work on a view the
        // controller's lookups don't find.
        CloseView();
    }
};

TEST_F(ControllerTest, AViewClosingItselfDuringItsFirstOpeningIsHiddenOrGone) {
    for (bool once : {true, false}) {
        auto cfg = std::make_shared<RecConfig>();
        cfg->entries["Quit"] = {
            std::make_shared<CodeTemplate>("Quit", [](SceneObject& r) { r.AddComponent<QuitterView>(); }), once, false};
        auto c = MakeController(cfg);
        c->OpenView("Quit");
        Frame();
        EXPECT_EQ(Children(), once ? Lines{} : Lines{"(Quit)"}) << once;
        // A view that is not a once view still enters the pool after closing itself, hidden and
        // ready for reuse.
        EXPECT_EQ(c->ContainsKeyView("Quit"), !once) << once;
        EXPECT_EQ(cfg->Count("OnRemoveView:Quit"), once ? 1 : 0) << once;
        c->ClearAll();
        Frame();
    }
}

TEST_F(ControllerTest, ASecondCopyOfAShownTableIsAOnceView) {
    auto c = MakeController(config);
    // The bool allows a second copy while one is shown; an int in this place would be a sort order
    // instead.
    LV_AbstractView* first = c->OpenView("Reuse", false);
    LV_AbstractView* second = c->OpenView("Reuse", false);
    ASSERT_NE(first, second);
    EXPECT_FALSE(first->isOnce);
    // The entry says "Reuse" is kept, but the extra copy is made a once view. Closing it destroys
    // it, and the pool goes back from two views to one.
    EXPECT_TRUE(second->isOnce);
    second->CloseView();
    Frame();
    EXPECT_EQ(Children(), (Lines{"Reuse"}));
    EXPECT_EQ(c->GetViewPool().size(), 1u);
    EXPECT_EQ(config->Count("OnRemoveView:Reuse"), 1);
    // With the first one hidden, isSinge false reuses it.
    first->CloseView();
    EXPECT_EQ(c->OpenView("Reuse", false), first);
}

TEST_F(ControllerTest, ClosingHidesOrDestroysAsTheEntrySays) {
    struct Case {
        const char* table;
        Lines childrenAfterClose;
        size_t poolAfterClose;
        int addViews, removeViews;  // after close and reopen
        Lines journal;              // open, close, frame, open
    } cases[] = {
        {"Reuse", {"(Reuse)", "Other"}, 2, 1, 0, {"Reuse:Init", "Reuse:Open", "Reuse:Close", "Reuse:Open"}},
        {"Once",
         {"Other"},
         1,
         2,
         1,
         {"Once:Init", "Once:Open", "Once:Close", "Once:Destroy", "Once:Init", "Once:Open"}},
    };
    for (auto& k : cases) {
        // The journal is shared by all rounds, so lines left from clearing the previous controller
        // must go first.
        Journal().clear();
        auto cfg = std::make_shared<RecConfig>();
        cfg->Add("Reuse");
        cfg->Add("Once", true);
        cfg->Add("Other");
        auto c = MakeController(cfg);
        LV_AbstractView* v = c->OpenView(k.table);
        c->OpenView("Other");
        // Read before the close, because the object of a once view is gone after the frame.
        int id = v->GetObject()->GetInstanceID();
        Journal().clear();
        Journal().push_back(std::string(k.table) + ":Init");
        Journal().push_back(std::string(k.table) + ":Open");
        c->CloseView(k.table);
        Frame();
        EXPECT_EQ(Children(), k.childrenAfterClose) << k.table;
        EXPECT_EQ(c->GetViewPool().size(), k.poolAfterClose) << k.table;
        LV_AbstractView* reopened = c->OpenView(k.table);
        EXPECT_EQ(Children().back(), k.table) << "reopened on top";
        // With no removal the same object must come back, and with one removal the id must differ.
        EXPECT_EQ(reopened->GetObject()->GetInstanceID() == id, k.removeViews == 0) << k.table;
        EXPECT_EQ(cfg->Count(std::string("OnAddView:") + k.table), k.addViews) << k.table;
        EXPECT_EQ(cfg->Count(std::string("OnRemoveView:") + k.table), k.removeViews) << k.table;
        Lines got;
        // rfind from position 0 matches only at the start of the line, so this keeps the hooks of
        // the table under test and drops those of "Other".
        for (auto& j : Journal())
            if (j.rfind(k.table, 0) == 0) got.push_back(j);
        EXPECT_EQ(got, k.journal) << k.table;
        c->ClearAll();
        Frame();
    }
}

TEST_F(ControllerTest, SortOrderInsertsFromTheTop) {
    for (const char* t : {"A", "B", "C", "D", "E", "Hidden"}) config->Add(t);
    struct Open {
        const char* table;
        int sortOrder;
    };
    // A view lands just above the topmost shown view whose order is not greater than its own. With
    // A at 0 and B at 10, C at 5 goes under B and over A; a later D at 0 then goes over A but
    // under C. When every shown view has a higher order, as for B at 0 with A at 20, the new view
    // goes directly under the lowest of them and stays above the plain child.
    struct Case {
        const char* what;
        std::vector<Open> opens;
        Lines want;
    } cases[] = {
        {"all zero: the last opened is on top", {{"A", 0}, {"B", 0}, {"C", 0}, {"A", 0}}, {"Backdrop", "B", "C", "A"}},
        {"between lower and higher", {{"A", 0}, {"B", 10}, {"C", 5}}, {"Backdrop", "A", "C", "B"}},
        {"zero goes below five", {{"A", 0}, {"B", 10}, {"C", 5}, {"D", 0}}, {"Backdrop", "A", "D", "C", "B"}},
        {"equal orders: placed last is on top", {{"B", 10}, {"C", 10}}, {"Backdrop", "B", "C"}},
        {"a hidden view does not stop the walk, a plain child is passed over",
         {{"A", 20}, {"Hidden", 30}, {"B", 0}},
         {"Backdrop", "B", "A", "(Hidden)"}},
    };
    for (auto& k : cases) {
        // Copied so that each case starts with its own empty list of calls; the templates behind
        // the entries are shared.
        auto cfg = std::make_shared<RecConfig>(*config);
        auto c = MakeController(cfg);
        // Created before the views are opened, so it starts at the bottom. It has no view
        // component and stands for foreign children of the root.
        world.CreateObject("Backdrop", root->GetTransform());
        for (auto& o : k.opens) {
            c->OpenView(o.table, o.sortOrder);
            if (std::string(o.table) == "Hidden") {
                // Hide it in place, above A: closing would move it to the bottom.
                c->GetView<LV_AbstractView>("Hidden")->GetObject()->SetActive(false);
            }
        }
        EXPECT_EQ(Children(), k.want) << k.what;
        c->ClearAll();
        // The backdrop is not a view of the controller, so it is destroyed by hand; otherwise the
        // next case would start with two.
        for (Transform* t : root->GetTransform()->Children()) world.Destroy(t->GetObject());
        Frame();
    }
}

TEST_F(ControllerTest, OpenViewAndCloseOtherClosesEverythingFirst) {
    config->Add("Gaming", true);
    auto c = MakeController(config);
    c->OpenView("Reuse");
    c->OpenView("Once");
    LV_AbstractView* gaming = c->OpenView("Gaming");
    // The id is taken now because the old object will be gone when the two are compared.
    int oldId = gaming->GetObject()->GetInstanceID();
    TakeJournal();
    LV_AbstractView* fresh = c->OpenViewAndCloseOther("Gaming");
    // The old "Gaming" is destroyed in this frame, after the new one has opened. Until then two
    // objects of that name exist, which is why "Gaming:Destroy" comes after "Gaming:Open" in the
    // journal below.
    Frame();
    EXPECT_NE(fresh->GetObject()->GetInstanceID(), oldId);
    EXPECT_EQ(Children(), (Lines{"(Reuse)", "Gaming"}));
    // Closed from the end of the pool: Gaming, Once, then Reuse.
    EXPECT_EQ(TakeJournal(), (Lines{"Gaming:Close", "Once:Close", "Reuse:Close", "Gaming:Init", "Gaming:Open",
                                    "Gaming:Destroy", "Once:Destroy"}));
    EXPECT_EQ(c->OpenViewAndCloseOther(""), nullptr);
    EXPECT_TRUE(fresh->isOpen);
}

TEST_F(ControllerTest, MisuseIsLoggedAndChangesNothing) {
    auto c = MakeController(config);
    LogCapture log;
    EXPECT_EQ(c->OpenView("Nope"), nullptr);
    LV_AbstractView* v = c->OpenView("Reuse");
    v->CloseView();
    TakeJournal();
    v->CloseView();
    c->CloseView("Reuse");     // nothing shown
    c->DestroyView("Reuse");   // a hidden view cannot be destroyed this way
    c->DestroyViewAtHash(-5);  // no such object
    c->CloseTableViews("");
    EXPECT_EQ(TakeJournal(), Lines{});
    // Just two of the calls leave a message: opening the unknown table and closing a view that is
    // already closed. The others are silent.
    EXPECT_EQ(log.Infos(), (Lines{"<color=yellow>LV_Controller : 打开view失败，未找到指定table --- Nope</color>",
                                  "Reuse view is Closed"}));
    EXPECT_EQ(c->GetViewPool().size(), 1u);
    EXPECT_EQ(c->GetView<LV_AbstractView>("Once"), nullptr);
    EXPECT_EQ(c->GetViewModule<LV_AbstractModule>("Once"), nullptr);
    EXPECT_EQ(c->GetView<LV_ModuleConnector>("Reuse"), nullptr) << "not a connector";
}

TEST_F(ControllerTest, CloseTableViewsClosesEveryCopyPresentAtTheStart) {
    auto c = MakeController(config);
    c->OpenView("Reuse", false);
    c->OpenView("Reuse", false);
    c->OpenView("Once");
    // The lookup returns the first copy, which is kept when closed; the second copy is a once view
    // and stays shown.
    c->GetView<LV_AbstractView>("Reuse")->CloseView();  // the first is already closed
    LogCapture log;
    TakeJournal();
    c->CloseTableViews("Reuse");
    Frame();
    // The hidden copy only causes the log message below. The shown one runs its Close hook and, as
    // a once view, is destroyed in the frame.
    EXPECT_EQ(TakeJournal(), (Lines{"Reuse:Close", "Reuse:Destroy"}));
    EXPECT_EQ(log.Infos(), (Lines{"Reuse view is Closed"}));
    EXPECT_EQ(Children(), (Lines{"(Reuse)", "Once"}));
}

TEST_F(ControllerTest, DestroyViewMakesTheShownViewAOnceView) {
    auto c = MakeController(config);
    c->OpenView("Reuse");
    // The entry would keep this view on closing, but DestroyView overrides that: it leaves the
    // pool and the configuration is told.
    c->DestroyView("Reuse");
    Frame();
    EXPECT_FALSE(c->ContainsKeyView("Reuse"));
    EXPECT_EQ(config->Count("OnRemoveView:Reuse"), 1);
    EXPECT_EQ(Children(), Lines{});
}

TEST_F(ControllerTest, ConfigurationReplacementAndCaching) {
    config->Add("Cached", false, true);
    config->Add("Cached2", false, true);
    config->defaultTable = "Reuse";
    auto c = MakeController(config);
    // OnInit comes first, then the cached tables, then the default table. The entries are in a
    // std::map, so "Cached" comes before "Cached2" by name and not by order of adding.
    EXPECT_EQ(config->calls, (Lines{"OnInit", "OnAddView:Cached", "OnAddView:Cached2", "OnAddView:Reuse"}));
    EXPECT_EQ(Children(), (Lines{"(Cached)", "(Cached2)", "Reuse"}));
    // Cached views get Init but no Open; the default view gets both.
    EXPECT_EQ(TakeJournal(), (Lines{"Cached:Init", "Cached2:Init", "Reuse:Init", "Reuse:Open"}));

    // The unknown table is passed over and "Once" is created, so the pool grows from three to
    // four.
    c->CacheView(Lines{"Unknown", "Once"});
    EXPECT_EQ(c->GetViewPool().size(), 4u);

    {
        LogCapture log;
        // A null configuration is refused with an error, and the current one stays in place with
        // its views.
        c->ResetConfig(nullptr);
        EXPECT_EQ(log.Errors(), (Lines{"LanternView Init error, Config is Null"}));
    }
    EXPECT_EQ(c->GetConfig(), config.get());
    EXPECT_EQ(c->GetViewPool().size(), 4u);

    auto next = std::make_shared<RecConfig>();
    next->Add("Home");
    next->defaultTable = "Home";
    // The old configuration is disposed of, its views are cleared, hidden ones included, and the
    // default view of the new one opens.
    c->ResetConfig(next);
    Frame();
    EXPECT_EQ(config->calls.back(), "OnDispose");
    EXPECT_EQ(config->Count("OnRemoveView:Reuse"), 0) << "ClearAll does not tell the configuration";
    EXPECT_EQ(Children(), (Lines{"Home"}));
    c->Dispose();
    EXPECT_EQ(next->calls.back(), "OnDispose");
}

TEST_F(ControllerTest, AViewOpensAnotherThroughItsController) {
    auto c = MakeController(config);
    LV_AbstractView* reuse = c->OpenView("Reuse");
    TakeJournal();
    // The true closes the calling view, and it does so before the new one is created:
    // "Reuse:Close" comes before "Once:Init".
    LV_AbstractView* once = reuse->OpenView("Once", true, std::vector<LV_ViewData>{LV_ViewData("from", 1)});
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(TakeJournal(), (Lines{"Reuse:Close", "Once:Init", "Once:Open"}));
    EXPECT_EQ(static_cast<RecView*>(once)->lastCodes, Lines{"from"});
    // Without the bool the caller stays open, and the hidden "Reuse" comes back on top of it.
    EXPECT_EQ(once->OpenView("Reuse", std::vector<LV_ViewData>{}), reuse);
    EXPECT_EQ(Children(), (Lines{"Once", "Reuse"}));
}

TEST_F(ControllerTest, DestroyingTheRootDestroysEveryViewOnce) {
    auto c = MakeController(config);
    c->OpenView("Reuse");
    c->OpenView("Once");
    c->CloseView("Reuse");
    TakeJournal();
    // This goes past the controller, so the views get their Destroy hook with no Close hook,
    // whether shown or hidden.
    world.Destroy(root);
    Frame();
    Lines j = TakeJournal();
    // Sorted because the order in which the children are destroyed is not part of what is checked.
    std::sort(j.begin(), j.end());
    EXPECT_EQ(j, (Lines{"Once:Destroy", "Reuse:Destroy"}));
    // The pool was not told; its lookups skip what is gone instead of touching it.
    EXPECT_FALSE(c->ContainsKeyView("Reuse"));
    EXPECT_EQ(c->getViewIndex("Once", true), -1);
}

TEST_F(ControllerTest, ViewsOfADroppedControllerSeeNone) {
    auto c = MakeController(config);
    LV_AbstractView* once = c->OpenView("Once");
    LV_AbstractView* reuse = c->OpenView("Reuse");
    // The views belong to the world and outlive the controller; from here on they must report no
    // manager and refuse to open others.
    c.reset();
    EXPECT_EQ(reuse->GetViewManager(), nullptr);
    EXPECT_EQ(reuse->OpenView("Once", std::vector<LV_ViewData>{}), nullptr);
    once->CloseView();  // destroys itself: nobody else would
    Frame();
    EXPECT_EQ(Children(), (Lines{"Reuse"}));
}

}  // namespace
