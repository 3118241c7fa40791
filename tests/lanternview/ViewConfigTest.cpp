/*
 * Checks two kinds of view configuration, one that lists its templates and one that loads them by
 * name on demand, each also run behind a controller. The fixture registers the types, points the
 * resources at the fixture folder and puts a recording loader in front of the real one, so a test
 * can tell what was read and in which order. Results are read from the children under the root,
 * where a name in brackets is a hidden object, and from captured log lines.
 */
#include "LVFixture.h"

#include "engine/assets/Resources.h"

using namespace LVTest;

namespace {

class ViewConfigTest : public LVFixture {
protected:
    ViewConfigTest() {
        RegisterUITypes();
        RegisterLanternViewTypes();
        Registry::Register<RecView>();
        Resources::SetRoot(CO_LV_FIXTURES);
        // Count the template loads while still reading the real files.
        LV_ViewTemplates::SetLoader([this](std::string_view rPath) {
            loads.emplace_back(rPath);
            return LV_ViewTemplates::LoadFromResources(rPath);
        });
    }
    // The loader captures this, so it is taken away before the fixture goes; a later load would
    // otherwise write into a dead vector.
    ~ViewConfigTest() override { LV_ViewTemplates::SetLoader({}); }
    std::vector<std::string> loads;
};

TEST_F(ViewConfigTest, EntriesAreNamedAfterTheirTemplateAndTheFirstOfANameWins) {
    auto begin = RecTemplate("BeginPanel");
    auto storeA = RecTemplate("StoreA");
    auto storeB = RecTemplate("StoreB");
    LV_ViewConfig cfg;
    cfg.ConfigName = "Main";
    // The first entry has no table name and takes its template's. The other two clash on
    // StorePanel with different templates, so the view found below shows which one won.
    cfg.GameViewList = {
        {begin, "", false, false}, {storeA, "StorePanel", true, false}, {storeB, "StorePanel", true, true}};
    LogCapture log;
    cfg.OnInit();
    EXPECT_EQ(log.Infos(), (Lines{"Init ViewConfig : Main"}));
    EXPECT_EQ(log.Errors(), (Lines{"[LanternView] View数据出现重名数据：StorePanel"}));
    EXPECT_TRUE(cfg.ContainsKey("BeginPanel"));
    EXPECT_EQ(cfg.GameViewList[0].Table, "BeginPanel");
    EXPECT_EQ(cfg.OnAddView("StorePanel")->GetView(), storeA);
    // Both entries whose third field is true are listed: losing the name clash does not take an
    // entry out.
    EXPECT_EQ(cfg.GetCacheTables(), (Lines{"StorePanel", "StorePanel"}));
    EXPECT_EQ(cfg.GetDefaultViewTable(), std::optional<std::string>(""));
}

TEST_F(ViewConfigTest, ListConfigurationFromADataAsset) {
    auto cfg = LV_ViewConfig::Load("Configs/MainViews");
    ASSERT_NE(cfg, nullptr);
    auto c = MakeController(cfg);
    // "Shop" is made in advance (hidden), then the default table is opened.
    EXPECT_EQ(Children(), (Lines{"(StorePanel)", "BeginPanel"}));
    LV_AbstractView* begin = c->GetView<LV_AbstractView>("BeginPanel");
    ASSERT_NE(begin, nullptr);
    EXPECT_NE(begin->GetObject()->Find("Start")->GetComponent<Button>(), nullptr);
    EXPECT_FALSE(begin->isOnce);
    // The key is the entry's table name, not the object's: Shop finds the view whose object is
    // called StorePanel.
    EXPECT_TRUE(c->GetView<LV_AbstractView>("Shop")->isOnce);
    EXPECT_EQ(cfg->GameViewList[0].Table, "BeginPanel");

    LogCapture log;
    EXPECT_EQ(LV_ViewConfig::Load("Configs/BrokenViews"), nullptr);
    ASSERT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("Views/Missing"));
}

TEST_F(ViewConfigTest, ResourceConfigurationLoadsOnDemandAndKeepsThePersistentTables) {
    auto cfg = LV_Resource_ViewConfig::Load("Configs/ResourceViews");
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->GetDefaultViewTable(), std::nullopt);
    auto c = MakeController(cfg);
    EXPECT_EQ(Children(), (Lines{"(BeginPanel)"})) << "made hidden, and no default opened";
    // StorePanel is not read until it is opened below.
    EXPECT_EQ(loads, (Lines{"Views/BeginPanel"}));

    LV_AbstractView* begin = c->OpenView("BeginPanel");
    int beginId = begin->GetObject()->GetInstanceID();
    begin->CloseView();
    // Ids are compared, not pointers, because a new object could be given a destroyed one's
    // address.
    EXPECT_EQ(c->OpenView("BeginPanel")->GetObject()->GetInstanceID(), beginId) << "reused";

    LV_AbstractView* store = c->OpenView("StorePanel");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->isOnce);
    store->CloseView();
    // The once-only view is gone from the children after this frame, while BeginPanel, reopened
    // above, stays shown.
    Frame();
    EXPECT_EQ(Children(), (Lines{"BeginPanel"}));
    EXPECT_EQ(loads, (Lines{"Views/BeginPanel", "Views/StorePanel"}));

    // A missing template (or one without a view) is not found, nothing is kept, and a later call
    // tries the load again.
    LogCapture log;
    EXPECT_EQ(c->OpenView("Missing"), nullptr);
    EXPECT_FALSE(cfg->ContainsKey("Missing"));
    EXPECT_FALSE(cfg->ContainsKey("NoView"));
    // OpenView asked once and ContainsKey once more; a remembered failure would have left the
    // count at 1.
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "Views/Missing"), 2);
    EXPECT_EQ(log.CountErrors(), 0u);

    cfg->OnDispose();
    EXPECT_FALSE(cfg->ContainsKey("../Configs/ResourceViews")) << "paths stay inside the assets folder";
}

TEST_F(ViewConfigTest, ViewTemplatesFromTheLoaderSpawnUnderTheRoot) {
    auto tpl = LV_ViewTemplates::Load("Views/BeginPanel");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->GetName(), "BeginPanel");
    EXPECT_TRUE(tpl->HasView());
    LV_AbstractView* copy = tpl->Spawn(*root->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform()->GetParent(), root->GetTransform());
    auto none = LV_ViewTemplates::Load("Views/NoView");
    // A template without a view still loads; it is Spawn that then gives null.
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->HasView());
    EXPECT_EQ(none->Spawn(*root->GetTransform()), nullptr);
}

}  // namespace
