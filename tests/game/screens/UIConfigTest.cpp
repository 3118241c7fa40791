/*
 * Checks how screen templates are loaded, counted and let go as views open and close, and how
 * UIManager comes up around a controller. The fixture joins a UIConfig and an LV_Controller over a
 * bare canvas and installs a template loader that records each path asked for. Tests open views
 * through the controller, then compare the config's reference count and loaded flag with those
 * recorded loads. Templates are read from the test fixtures' folder; the game's own assets are
 * only checked for the presence of files.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/screens/UIConfig.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIPanel.h"
#include "lanternview/LanternView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace Engine;
using namespace LanternView;
using Bastion::UI::UIConfig;
using UI::Scripts::UIManager;
using UI::Scripts::UIPanel;
using Lines = std::vector<std::string>;

namespace {

// A screen module of our own test templates: it shows that a copy was bound from its template.
class ProbeScreen : public LV_AbstractModule {
public:
    Ref<Text> mTitle;
    template <class V>
    static void Describe(V& v) {
        // The base class's fields are described first, then mTitle is tied to the object at
        // "Title"; a test reads its text to prove the binding ran.
        LV_AbstractModule::Describe(v);
        v.Field("mTitle", &ProbeScreen::mTitle, BindUIPath("Title"));
    }
};

class UIConfigTest : public ::testing::Test {
protected:
    UIConfigTest() {
        RegisterUITypes();
        RegisterLanternViewTypes();
        // The types are registered before any template is read, since the StorePanel test template
        // carries a ProbeScreen.
        Registry::Register<ProbeScreen>();
        Resources::SetRoot(CO_SCREEN_FIXTURES);
        // The path is recorded before the outcome is known, so failed loads count too. HomePanel
        // gets no template while homeAs is empty; with homeAs set to "UIPrefabs/GamingPanel", a
        // request for HomePanel reads that template instead. Other paths load as asked.
        LV_ViewTemplates::SetLoader([this](std::string_view rPath) -> LV_ViewTemplatePtr {
            loads.emplace_back(rPath);
            if (rPath == "UIPrefabs/HomePanel" && homeAs.empty()) return nullptr;
            return LV_ViewTemplates::LoadFromResources(homeAs.empty() || rPath != "UIPrefabs/HomePanel" ? rPath
                                                                                                        : homeAs);
        });
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        config = std::make_shared<UIConfig>();
        controller = LV_Controller::InstantiateViewManager(config, canvas->GetTransform());
    }
    // The loader is shared by the whole process and captures this fixture, so it is cleared before
    // the fixture's members go.
    ~UIConfigTest() override { LV_ViewTemplates::SetLoader({}); }
    int Loads(const std::string& rTable) const {
        // Screens come from the UIPrefabs folder of the asset root.
        return int(std::count(loads.begin(), loads.end(), "UIPrefabs/" + rTable));
    }
    void Frame() { world.Step(1.f / 60.f); }

    // Declared first and so destroyed last: the controller goes before the world that holds its
    // canvas and views.
    World world;
    SceneObject* canvas;
    std::shared_ptr<UIConfig> config;
    std::unique_ptr<LV_Controller> controller;
    std::vector<std::string> loads;
    std::string homeAs;  // set: HomePanel's template "appears" at this path
};

TEST_F(UIConfigTest, KnowsEveryScreenAndLoadsNothingUpFront) {
    // Every screen the game opens is listed once, and the game's assets have its template.
    const Lines opened = {UIPanel::BeginPanel,    UIPanel::GamingPanel,    UIPanel::GameCompletePanel,
                          UIPanel::GameFailPanel, UIPanel::StorePanel,     UIPanel::PrizePanel,
                          UIPanel::HomePanel,     UIPanel::SwitchMaskPanel};
    const Lines screens = UIPanel::GetAllPanelTable();
    EXPECT_EQ(std::set<std::string>(screens.begin(), screens.end()),
              std::set<std::string>(opened.begin(), opened.end()));
    // The sets above ignore order but also swallow duplicates, so the sizes are compared as well.
    EXPECT_EQ(screens.size(), opened.size()) << "a screen listed twice";
    for (const std::string& t : screens) {
        EXPECT_TRUE(
            std::filesystem::is_regular_file(std::filesystem::path(CO_GAME_ASSETS) / "UIPrefabs" / (t + ".json")))
            << t;
        EXPECT_TRUE(config->ContainsKey(t)) << t;
        EXPECT_FALSE(config->IsLoaded(t)) << t;
    }
    // Keys are case-sensitive: "BeginPanel" is known, "beginpanel" is not.
    EXPECT_FALSE(config->ContainsKey("beginpanel"));
    EXPECT_FALSE(config->ContainsKey("Nope"));
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(canvas->GetTransform()->GetChildCount(), 0);
}

TEST_F(UIConfigTest, TheTemplateIsHeldWhileCopiesLive) {
    // The count, loaded flag and loads expected after act and one frame; loads is the running
    // total since the fixture was built, not the step's own.
    struct Step {
        const char* what;
        std::function<void()> act;
        int count;
        bool loaded;
        int loads;
    };
    LV_AbstractView* first = nullptr;
    LV_AbstractView* second = nullptr;
    // The steps run in order and share first and second, so none stands alone. The count goes 1,
    // 2, 1, 0, 0, 1, and the template is read again only after the count has reached 0: loads stay
    // at 1 until the last step makes them 2.
    std::vector<Step> steps = {
        {"open: loaded once, one copy", [&] { first = controller->OpenView(UIPanel::StorePanel); }, 1, true, 1},
        {"a second live copy", [&] { second = controller->OpenView(UIPanel::StorePanel, false); }, 2, true, 1},
        {"one copy closed", [&] { second->CloseView(); }, 1, true, 1},
        {"the last copy closed lets go", [&] { first->CloseView(); }, 0, false, 1},
        {"no count below zero", [&] { config->OnRemoveView(UIPanel::StorePanel); }, 0, false, 1},
        {"opening again loads again", [&] { first = controller->OpenView(UIPanel::StorePanel); }, 1, true, 2},
    };
    for (auto& s : steps) {
        s.act();
        Frame();
        EXPECT_EQ(config->GetReferenceCount(UIPanel::StorePanel), s.count) << s.what;
        EXPECT_EQ(config->IsLoaded(UIPanel::StorePanel), s.loaded) << s.what;
        EXPECT_EQ(Loads(UIPanel::StorePanel), s.loads) << s.what;
    }
    // Every screen is a once-view, bound anew from its template.
    auto* probe = controller->GetViewModule<ProbeScreen>(UIPanel::StorePanel);
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(first->isOnce);
    ASSERT_TRUE(probe->mTitle);
    EXPECT_EQ(probe->mTitle->text, "StorePanel");
}

// Two failed openings leave a count of 2 with nothing loaded. Once homeAs supplies a template, the
// next opening succeeds and the count is 1, not 3: a real load starts the count again.
TEST_F(UIConfigTest, AMissingTemplateRegistersNothingAndALaterLoadStartsAfresh) {
    LogCapture log;
    EXPECT_EQ(controller->OpenView(UIPanel::HomePanel), nullptr);
    EXPECT_EQ(controller->OpenView(UIPanel::HomePanel), nullptr);
    EXPECT_FALSE(config->IsLoaded(UIPanel::HomePanel));
    EXPECT_EQ(config->GetReferenceCount(UIPanel::HomePanel), 2) << "counted all the same";
    EXPECT_EQ(log.CountErrors(), 2u) << "one line per failed opening";
    homeAs = "UIPrefabs/GamingPanel";
    ASSERT_NE(controller->OpenView(UIPanel::HomePanel), nullptr);
    EXPECT_EQ(config->GetReferenceCount(UIPanel::HomePanel), 1);
    // A screen whose file is missing from the folder fails the same way, with the loader silent.
    EXPECT_EQ(controller->OpenView(UIPanel::PrizePanel), nullptr);
}

TEST_F(UIConfigTest, AfterDisposeNoScreenOpens) {
    controller->Dispose();
    // Capturing starts after Dispose, so the one line expected is from the failed opening alone.
    LogCapture log;
    EXPECT_EQ(controller->OpenView(UIPanel::BeginPanel), nullptr);
    EXPECT_EQ(log.Infos(),
              (Lines{"<color=yellow>LV_Controller : 打开view失败，未找到指定table --- BeginPanel</color>"}));
    EXPECT_FALSE(config->ContainsKey(UIPanel::BeginPanel));
}

// UIManager is process-wide: its whole life is one test, so the order of tests cannot matter.
TEST_F(UIConfigTest, UIManagerBeforeAndAfterInit) {
    {
        LogCapture log;
        EXPECT_EQ(UIManager::Instance(), nullptr);
        EXPECT_EQ(log.Infos(), (Lines{"UIManager Not Init"}));
    }
    int calls = 0;
    // A non-null marker that is never dereferenced: the null check below passes only if the
    // callback ran and stored what Instance returned.
    LV_Controller* seenInCallback = reinterpret_cast<LV_Controller*>(1);
    UIManager::Init(canvas->GetTransform(), [&] {
        ++calls;
        seenInCallback = UIManager::Instance();
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenInCallback, nullptr) << "the callback runs before Instance is usable";
    LV_Controller* first = UIManager::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->OpenView(UIPanel::BeginPanel), nullptr);
    EXPECT_EQ(canvas->Find("BeginPanel")->GetComponent<LV_ModuleConnector>()->VIEWTABLE, "BeginPanel");

    // The second Init passes no callback, and calls staying at 1 shows the first one is not run
    // again. BeginPanel was opened on the first controller, so its absence here shows that the
    // controller was replaced; first is not used from here on.
    UIManager::Init(canvas->GetTransform());
    EXPECT_NE(UIManager::Instance(), nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(UIManager::Instance()->ContainsKeyView(UIPanel::BeginPanel)) << "a new controller";
    // The held controller keeps a loaded template to the end of the process, as the game's does.
    EXPECT_NE(UIManager::Instance()->OpenView(UIPanel::GamingPanel), nullptr);
}

}  // namespace
