/*
 * Drives a controller whose one table, "Screen", holds a connector with several modules, and
 * checks the order in which the modules meet the view's hooks. Screen builds the configuration and
 * controller, the modules write each hook to the shared journal, and a test compares that journal
 * with a literal list. TakeJournal empties the journal as it reads it, so it returns just what ran
 * since it was last emptied. A module can hold an opening or closing through Await, and the later
 * tests check what resuming, reopening or closing does then. Destroyed views go at the next Frame,
 * so tests that expect one gone step the world first.
 */
#include "LVFixture.h"

using namespace LVTest;

namespace {

// Journals "<tag>:<hook>" (with the data of an opening) and holds a sequence when asked.
class RecModule : public LV_AbstractModule {
public:
    std::string tag;
    // Read when the hook runs, so a test can set them between two controller calls and change the
    // next opening or closing.
    bool holdOpen = false, holdClose = false;
    // The continuation of the last held hook, empty until a hook has held. It stays set after it
    // has run, so a test must not take a filled one as a sign that something is still held.
    std::function<void()> resume;
    // Kept to compare addresses between modules; nothing reads the map through it after the hook.
    const LV_ViewDataMap* lastData = nullptr;

    void OnInitView() override { Journal().push_back(tag + ":Init"); }
    void OnOpenView(const LV_ViewDataMap& rParameters) override {
        std::string data;
        // Takes value 0 of each code as an int and puts no separator between codes, so tests pass
        // int data: a = 2 gives "Open(a=2)", and an empty map gives plain "Open".
        for (auto& [code, d] : rParameters) data += code + "=" + std::to_string(d.GetValue<int>(0));
        Journal().push_back(tag + ":Open" + (data.empty() ? "" : "(" + data + ")"));
        lastData = &rParameters;
        // The journal line is written before this, so a module that holds still shows its own hook
        // while the modules after it are missing.
        if (holdOpen) resume = ViewConnector->Await();
    }
    void OnCloseView() override {
        Journal().push_back(tag + ":Close");
        if (holdClose) resume = ViewConnector->Await();
    }
    void OnDestroyView() override { Journal().push_back(tag + ":Destroy"); }
};
// Adds nothing to its base; it lets a lookup by RecModule be tried on an object that has only a
// derived module.
class SubModule : public RecModule {};

class ConnectorTest : public LVFixture {
protected:
    // A view "Screen" whose modules have the given priority levels, tagged M0, M1, ... in the order
    // they were added.
    void Screen(std::vector<int> rLevels, bool rOnce) {
        // The levels are captured by value because the builder runs at each spawn, long after this
        // call has returned.
        auto tpl = std::make_shared<CodeTemplate>("Screen", [rLevels](SceneObject& r) {
            r.AddComponent<LV_ModuleConnector>();
            for (size_t i = 0; i < rLevels.size(); ++i) {
                auto* m = r.AddComponent<RecModule>();
                m->tag = "M" + std::to_string(i);
                // Tags follow the order of adding and levels the order of running, so {2, 1} makes
                // M1 run before M0.
                m->prioritylevel = rLevels[i];
            }
        });
        config = std::make_shared<RecConfig>();
        config->entries["Screen"] = {tpl, rOnce, false};
        controller = MakeController(config);
    }
    RecModule* Module(const char* rTag) {
        // The connector is used without a null check, so "Screen" must have been opened or cached
        // before Module is called.
        auto* c = controller->GetView<LV_ModuleConnector>("Screen");
        for (RecModule* m : c->GetViewModuleList<RecModule>())
            if (m->tag == rTag) return m;
        return nullptr;
    }
    std::shared_ptr<RecConfig> config;
    std::unique_ptr<LV_Controller> controller;
};

TEST_F(ConnectorTest, ModulesRunInPriorityOrderAndShareTheData) {
    Screen({2, 1}, false);
    // The code "a" is given twice and the later value wins, so both modules journal a=2.
    controller->OpenView("Screen", {LV_ViewData("a", 1), LV_ViewData("a", 2)});
    controller->CloseView("Screen");
    EXPECT_EQ(TakeJournal(), (Lines{"M1:Init", "M0:Init", "M1:Open(a=2)", "M0:Open(a=2)", "M1:Close", "M0:Close"}));
    // Equal addresses show that both modules were handed one map, not a copy each.
    EXPECT_EQ(Module("M0")->lastData, Module("M1")->lastData);
    EXPECT_EQ(Children(), (Lines{"(Screen)"}));
}

TEST_F(ConnectorTest, AHeldOpenGoesOnWhenTheContinuationRuns) {
    Screen({1, 2, 3}, false);
    // A first round of open and close creates the modules, so that M0 can be told to hold before
    // the opening under test. The view is not a once view, so that opening meets the same modules.
    controller->OpenView("Screen");
    Module("M0")->holdOpen = true;
    controller->CloseView("Screen");
    TakeJournal();
    controller->OpenView("Screen");
    EXPECT_EQ(TakeJournal(), (Lines{"M0:Open"}));
    auto* connector = controller->GetView<LV_ModuleConnector>("Screen");
    EXPECT_TRUE(connector->IsAwaiting());
    auto resume = Module("M0")->resume;
    resume();
    EXPECT_EQ(TakeJournal(), (Lines{"M1:Open", "M2:Open"}));
    resume();  // nothing is held any more
    EXPECT_EQ(TakeJournal(), Lines{});
}

TEST_F(ConnectorTest, AHeldCloseKeepsTheViewUntilItContinues) {
    for (bool once : {false, true}) {
        Screen({1, 2}, once);
        controller->OpenView("Screen");
        Module("M1")->holdClose = true;
        TakeJournal();
        controller->CloseView("Screen");
        // A destruction already requested would take effect in this frame. The view is still there
        // and active afterwards, so neither hiding nor destroying starts while M1 holds.
        Frame();
        EXPECT_EQ(TakeJournal(), (Lines{"M0:Close", "M1:Close"})) << once;
        EXPECT_EQ(Children(), (Lines{"Screen"})) << "closing, still shown; once " << once;
        Module("M1")->resume();
        // M1 is the last module, so its continuation has no hooks left to call and just finishes
        // the close: the view is hidden, or destroyed when it is a once view.
        Frame();
        EXPECT_EQ(Children(), once ? Lines{} : Lines{"(Screen)"}) << once;
        EXPECT_EQ(config->Count("OnRemoveView:Screen"), once ? 1 : 0);
        controller->ClearAll();
        Frame();
    }
}

TEST_F(ConnectorTest, ReopeningOrClosingWhileASequenceIsHeld) {
    struct Case {
        const char* what;
        bool holdOpenOnM0, holdCloseOnM0;
        // first: open (with hold if asked), then close (with hold if asked), then the second action
        const char* second;  // "open" or "close"
        Lines journal;       // from the second action on, then the old continuation invoked
        bool openAfter;
    } cases[] = {
        {"reopen during a held close starts a fresh open; the held close is dropped",
         false,
         true,
         "open",
         {"M0:Open(k=2)", "M1:Open(k=2)"},
         true},
        {"close during a held open starts the close from the first module",
         true,
         false,
         "close",
         {"M0:Close", "M1:Close"},
         false},
    };
    for (auto& k : cases) {
        Screen({1, 2}, false);
        // Caching creates the view without opening it, so M0 can be told to hold its very first
        // opening.
        controller->CacheView("Screen");
        Module("M0")->holdOpen = k.holdOpenOnM0;
        controller->OpenView("Screen", {LV_ViewData("k", 1)});
        Module("M0")->holdClose = k.holdCloseOnM0;
        if (k.holdCloseOnM0) controller->CloseView("Screen");
        auto resume = Module("M0")->resume;
        // Calling an empty std::function throws, so the test stops here if nothing was held.
        ASSERT_TRUE(resume) << k.what;
        Module("M0")->holdOpen = Module("M0")->holdClose = false;
        TakeJournal();
        if (std::string(k.second) == "open")
            controller->OpenView("Screen", {LV_ViewData("k", 2)});
        else
            controller->CloseView("Screen");
        // The continuation is stale by now and must do nothing. In the reopen case a live one
        // would add "M1:Close" after "M1:Open(k=2)".
        resume();
        EXPECT_EQ(TakeJournal(), k.journal) << k.what;
        auto* v = controller->GetView<LV_AbstractView>("Screen");
        EXPECT_EQ(v->isOpen, k.openAfter) << k.what;
        EXPECT_EQ(v->GetObject()->IsActiveSelf(), k.openAfter) << k.what;
        controller->ClearAll();
        Frame();
    }
}

TEST_F(ConnectorTest, ReopeningDuringAHeldOpenGoesOnFromTheNextModuleWithTheNewData) {
    Screen({1, 2, 3}, false);
    controller->OpenView("Screen");
    controller->CloseView("Screen");
    Module("M1")->holdOpen = true;
    TakeJournal();
    controller->OpenView("Screen", {LV_ViewData("k", 1)});
    Module("M1")->holdOpen = false;
    // M1 already counts as opened, so this call goes on with M2 instead of starting over: M0 and
    // M1 have seen k=1 and M2 alone sees k=2.
    controller->OpenView("Screen", {LV_ViewData("k", 2)});
    EXPECT_EQ(TakeJournal(), (Lines{"M0:Open(k=1)", "M1:Open(k=1)", "M2:Open(k=2)"}));
}

TEST_F(ConnectorTest, ModuleLookupIsByExactClass) {
    auto tpl = std::make_shared<CodeTemplate>("Screen", [](SceneObject& r) {
        r.AddComponent<LV_ModuleConnector>();
        r.AddComponent<SubModule>()->tag = "Sub";
    });
    config = std::make_shared<RecConfig>();
    config->entries["Screen"] = {tpl, true, false};
    controller = MakeController(config);
    controller->OpenView("Screen");
    // The module present derives from RecModule, yet a lookup by the base class finds nothing; the
    // list lookup below follows the same rule.
    EXPECT_EQ(controller->GetViewModule<RecModule>("Screen"), nullptr);
    ASSERT_NE(controller->GetViewModule<SubModule>("Screen"), nullptr);
    EXPECT_TRUE(controller->GetView<LV_ModuleConnector>("Screen")->GetViewModuleList<RecModule>().empty());
    EXPECT_EQ(controller->GetViewModule<SubModule>("Screen")->ViewConnector.Get(),
              controller->GetView<LV_ModuleConnector>("Screen"));
}

TEST_F(ConnectorTest, DestroyingAViewCallsEveryModule) {
    Screen({1, 2}, true);
    controller->OpenView("Screen");
    TakeJournal();
    controller->CloseView("Screen");
    Frame();
    // Both modules get Close before either gets Destroy, and both rounds keep the priority order.
    EXPECT_EQ(TakeJournal(), (Lines{"M0:Close", "M1:Close", "M0:Destroy", "M1:Destroy"}));
}

}  // namespace
