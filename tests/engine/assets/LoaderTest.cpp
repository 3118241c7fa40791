/*
 * Checks how Resources turns JSON files into templates and data assets, caches them by path and
 * reports the bad ones. Tests load a path and then look at the returned pointer, the cache and the
 * captured log lines, since a refused load gives an empty pointer and an error line. Good assets
 * come from the fixture folder, while ScratchAssets takes files that a test writes for itself. The
 * cache and the registered types are shared by all tests, so a test that changes a type's check
 * registers the plain type again, and one that needs a fresh read clears the cache first.
 */
#include "AssetFixture.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <thread>

using namespace Engine;
using namespace AssetFixture;

namespace {

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFixtureTypes();
        // Set before each test, so every test starts at the fixture folder whatever root the one
        // before it used.
        Resources::SetRoot(FixtureRoot());
    }
    World world;
};

TEST_F(LoaderTest, CachesPerPathAndReleasesOnlyWhatNobodyHolds) {
    auto a = Resources::Load<Template>("Prefabs/Desk");
    auto b = Resources::Load<Template>("Prefabs/Desk");
    ASSERT_TRUE(a);
    // This compares addresses, so the second load must return the very same object and not merely
    // an equal one.
    EXPECT_EQ(a, b);
    // The desk holds the pen and the tuning through its fields.
    EXPECT_TRUE(Resources::IsCached("Prefabs/Pen"));
    EXPECT_TRUE(Resources::IsCached("Data/Tuning"));
    EXPECT_EQ(Resources::UnloadUnused(), 0u);
    a.reset();
    EXPECT_EQ(Resources::UnloadUnused(), 0u) << "b still holds the desk";
    b.reset();
    // The pen and the tuning lose their last holder only when the desk goes, so one call has to
    // keep looking after its first release to reach all three.
    EXPECT_EQ(Resources::UnloadUnused(), 3u) << "the desk, then what only the desk held";
    EXPECT_EQ(Resources::CachedCount(), 0u);
}

TEST_F(LoaderTest, ACopyOutlivesItsReleasedTemplate) {
    // The loaded pointer is a temporary that ends with this statement, so no variable of the test
    // holds the desk when UnloadUnused runs.
    SceneObject* copy = Instantiate(Resources::Load<Template>("Prefabs/Desk"));
    ASSERT_TRUE(copy);
    Resources::UnloadUnused();
    auto* p = copy->GetComponent<Probe>();
    // The reference must lead to the pen inside the copy, not to the one in the template it was
    // made from.
    EXPECT_EQ(p->other.Get(), copy->Find("Drawer/Pen"));
    EXPECT_EQ(p->tuning->lives, 3) << "the copy's asset fields keep their assets";
    world.RunFrames(1);
}

TEST_F(LoaderTest, DataAssetReadsItsDescribedFields) {
    auto t = Resources::Load<Tuning>("Data/Tuning");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->lives, 3);
    EXPECT_EQ(t->curve, (std::vector<float>{1, 2.5f, 4}));
    EXPECT_EQ(t->mood, EKind::Large);
    EXPECT_TRUE(Resources::LoadAny("Data/Tuning"));
}

TEST_F(LoaderTest, AnAssetIsLoadedOnlyAsItsOwnKind) {
    // Loading it as its own kind first puts it in the cache, so the next load shows that a cached
    // asset of another kind is refused too.
    ASSERT_TRUE(Resources::Load<Tuning>("Data/Tuning"));
    LogCapture log;
    EXPECT_FALSE(Resources::Load<Template>("Data/Tuning"));
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("Data/Tuning.json"));
}

// Every path that is not a plain relative path inside the folder is refused before any file is
// touched, with the path named in the error line.
TEST_F(LoaderTest, ResourcePathsStayInsideTheAssetsFolder) {
    ScratchAssets scratch;
    // A real file outside the folder, reachable by "..", an absolute path and a link.
    std::ofstream(scratch.Base() / "Secret.json") << R"({"$type":"Tuning","lives":99})";
    // "Link" is a plain name inside the folder, so the text of the path gives nothing away. Only
    // following the link shows that the file lies outside.
    std::filesystem::create_symlink(scratch.Base() / "Secret.json", scratch.Root() / "Link.json");
    struct Case {
        std::string path;
        std::string problem;
    };
    // "Data/../../Secret" goes one folder down and two up, so it ends above the root although it
    // does not begin with "..".
    const Case cases[] = {
        {"../Secret", "climb out"},
        {"Data/../../Secret", "climb out"},
        {(scratch.Base() / "Secret").string(), "absolute"},
        {"", "empty"},
        {"Data//Tuning", "empty parts"},
        {"./Data/Tuning", "'.' parts"},
        {"Data\\Tuning", "'/'"},
        {"Link", "outside the assets folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_FALSE(Resources::Load<Tuning>(c.path));
        // The link is left out because it is the one case that cannot be refused from its text
        // alone.
        if (c.path != "Link") {
            EXPECT_FALSE(Resources::Exists(c.path));  // refused before any file is looked at
        }
        // Stopping here when the count is wrong keeps Errors()[0] below from reading an empty
        // list.
        ASSERT_EQ(log.CountErrors(), 1u);
        EXPECT_TRUE(log.Contains(c.problem)) << log.Errors()[0];
    }
}

// The other JSON forms of values, beside the ones the Desk fixture uses.
TEST_F(LoaderTest, ValuesReadInEveryDocumentedForm) {
    // Builds a template straight from text, with no file. The two arguments are placed between the
    // braces of the "fields" of the Transform and of the Probe, so they are written as JSON
    // members without braces of their own. The last argument to FromText gives the name and file
    // that stand in for a real asset.
    auto read = [](const std::string& rTransform, const std::string& rProbe) {
        auto t = Template::FromText(R"({"$type":"Template","name":"R","active":false,"components":[)"
                                    R"({"type":"Engine::Transform","fields":{)" +
                                        rTransform +
                                        R"(}},)"
                                        R"({"type":"Probe","fields":{)" +
                                        rProbe + "}}]}",
                                    {"Forms", "Forms.json"});
        return t;
    };
    // A turn of 90 degrees about y has a half angle of 45 degrees, so y and w are sin 45 and cos
    // 45, both 0.7071. The count is the smallest 32-bit integer, which must still be accepted.
    auto t = read(R"("rotation":[0, 0.70710678, 0, 0.70710678])",
                  R"("tint":[0.5, 0.25, 1], "count":-2147483648, "speed":3)");
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->Root()->IsActiveSelf());
    EXPECT_NEAR(t->Root()->GetTransform()->GetLocalEulerAngles().y, 90.f, 1e-3f) << "a quaternion is [x, y, z, w]";
    auto* p = t->Root()->GetComponent<Probe>();
    // A colour of three parts gets an alpha of 1.
    EXPECT_EQ(p->tint, Color(0.5f, 0.25f, 1.f, 1.f));
    EXPECT_EQ(p->count, INT32_MIN);
    EXPECT_FLOAT_EQ(p->speed, 3.f) << "an integer is a fine float";
    auto u = read(R"("rotation":[0, 0, 0, 0])", "");
    EXPECT_FALSE(u) << "a zero quaternion is no rotation";
    // An inactive root stays inactive in its copy.
    SceneObject* copy = Instantiate(*t);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->IsActiveSelf());
}

// One bad template and what its error line must hold. Both where and problem are looked for as
// parts of the line, so neither has to give it in full.
struct BadCase {
    const char* name;
    std::string text;
    std::string where;  // the file and JSON location the error line must name
    std::string problem;
};

// One line per case: the loader names file, location and problem, returns none, and builds
// nothing in the running world.
TEST_F(LoaderTest, BadTemplatesGetOneErrorLineAndNoObjects) {
    // Ends after a comma with the object still open, so each case adds its own keys and the
    // closing brace. The "broken JSON" case leaves it open on purpose.
    const std::string head = R"({"$type":"Template","name":"Root",)";
    // Puts the given fields into a Probe on the root, beside two children for the reference cases
    // to name: "Child" has a Probe and "Bare" has none.
    auto probe = [&](const std::string& rFields) {
        return head + R"("components":[{"type":"Probe","fields":{)" + rFields + "}}]," +
               R"("children":[{"name":"Child","components":[{"type":"Probe"}]},{"name":"Bare"}]})";
    };
    std::string deep = head + R"("children":[)";
    // Nests 70 objects below the root, past the limit of 64. The text opens 71 child lists in all,
    // so the 70 closings of the next loop are followed by one more for the root.
    for (int i = 0; i < 70; ++i) deep += R"({"name":"n","children":[)";
    for (int i = 0; i < 70; ++i) deep += "]}";
    deep += "]}";
    // The size cases go past their limits: a key of 4097 bytes against 4096, and 4 << 20 = 4194304
    // spaces plus the other text against 4194304 bytes. For the deep tree only the start of the
    // location is given, which also matches a longer path that begins with it.
    const BadCase cases[] = {
        {"broken JSON", head + R"("children": [)", "Bad.json", "broken JSON: parse error at line 1"},
        {"number overflow", probe(R"("speed": 1e999)"), "Bad.json", "broken JSON: number overflow"},
        {"not an object", "[1, 2]", "Bad.json", "expected an object"},
        {"no kind", R"({"name":"Root"})", "Bad.json", "\"$type\" must name"},
        {"unknown kind", R"({"$type":"Prefab","name":"Root"})", "Bad.json at /$type", "unknown asset kind 'Prefab'"},
        {"no name", R"({"$type":"Template","active":true})", "Bad.json", "an object needs a \"name\""},
        {"unknown object key", head + R"("childs":[]})", "Bad.json at /childs", "not 'childs'"},
        {"unknown component", head + R"("components":[{"type":"Nope"}]})", "Bad.json at /components/0/type",
         "unknown component type 'Nope'"},
        {"not a component", head + R"("components":[{"type":"string"}]})", "at /components/0/type",
         "unknown component type"},
        {"two transforms", head + R"("components":[{"type":"Transform"},{"type":"Engine::Transform"}]})",
         "at /components/1/type", "one Transform"},
        {"unknown field", probe(R"("speeed": 2)"), "at /components/0/fields/speeed", "Probe has no field 'speeed'"},
        {"string for int", probe(R"("count": "three")"), "at /components/0/fields/count",
         "expected an integer, got a string"},
        {"fraction for int", probe(R"("count": 2.5)"), "at /components/0/fields/count", "expected an integer"},
        {"out of range", probe(R"("small": 300)"), "at /components/0/fields/small", "out of range"},
        {"bool as number", probe(R"("flag": 1)"), "at /components/0/fields/flag", "expected true or false"},
        {"short vector", probe(R"("offset": [1, 2])"), "at /components/0/fields/offset", "got an array of 2"},
        {"bad colour", probe(R"("tint": "#12")"), "at /components/0/fields/tint", "not a colour"},
        {"unknown enum", probe(R"("kind": "Huge")"), "at /components/0/fields/kind", "'Huge' is not a member of EKind"},
        {"ref to nothing", probe(R"("other": "Child/Missing")"), "at /components/0/fields/other", "leads nowhere"},
        {"ref of wrong type", probe(R"("peer": "Child:Transform")"), "at /components/0/fields/peer",
         "is a Transform, not a Probe"},
        {"ref without it", probe(R"("peer": "Bare")"), "at /components/0/fields/peer", "'Bare' has no Probe"},
        {"list item", probe(R"("list": ["Child", 3])"), "at /components/0/fields/list/1", "expected a reference path"},
        {"struct field", probe(R"("slots": [{"label": "a", "colour": 1}])"), "at /components/0/fields/slots/0/colour",
         "Slot has no field 'colour'"},
        {"missing template", probe(R"("prefab": "Prefabs/Nothing")"), "at /components/0/fields/prefab",
         "template 'Prefabs/Nothing' couldn't be loaded"},
        {"missing data", probe(R"("tuning": "Data/Nothing")"), "at /components/0/fields/tuning", "couldn't be loaded"},
        {"bad layer", head + R"("layer": 40})", "at /layer", "0 to 31"},
        {"deep tree", deep, "Bad.json at /children/0", "nested deeper than 64"},
        // A name of hundreds of megabytes once took gigabytes on its way through the reader.
        {"long string", R"({"$type":"Template","name":")" + std::string(5000, 'n') + R"("})", "Bad.json",
         "a string longer than 4096 bytes"},
        {"long key", head + "\"" + std::string(4097, 'k') + "\": 1}", "Bad.json", "a string longer than 4096 bytes"},
        {"huge file", head + std::string(4u << 20, ' ') + R"("children":[]})", "Bad.json",
         "an asset may hold at most 4194304 bytes"},
        {"child error",
         head + R"("children":[{"name":"A"},{"name":"B","components":[{"type":"Probe","fields":{"count":true}}]}]})",
         "at /children/1/components/0/fields/count", "expected an integer, got a bool"},
    };
    ScratchAssets scratch;
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases write to the same path, so the cache is emptied to make the loader read the
        // new text.
        Resources::Clear();
        scratch.Write("Bad.json", c.text);
        // Counted just before the load, so objects left over from a half-built tree would show, as
        // when child "B" fails after "A" was read without error.
        size_t objects = world.ObjectCount();
        LogCapture log;
        EXPECT_FALSE(Resources::Load<Template>("Bad"));
        EXPECT_FALSE(Resources::IsCached("Bad"));
        EXPECT_EQ(world.ObjectCount(), objects);
        // Calling back() on an empty list is undefined, so the case ends here if nothing was
        // logged.
        ASSERT_GE(log.CountErrors(), 1u);
        // A missing asset behind a field adds the line of that asset first; the last line is ours.
        const std::string line = log.Errors().back();
        EXPECT_NE(line.find(c.where), std::string::npos) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
        // rfind with position 0 can match only at the start, so this picks out the case names that
        // begin with "missing". Those may log the line of the missing asset as well as their own.
        if (std::string(c.name).rfind("missing", 0) != 0) {
            EXPECT_EQ(log.CountErrors(), 1u);
        }
    }
}

TEST_F(LoaderTest, MissingFileAndCyclesAreBadInputToo) {
    ScratchAssets scratch;
    // Loading A needs B through its prefab field, and B needs A again before A is finished. The
    // loader has to notice this instead of going round forever, and neither half may stay in the
    // cache.
    scratch.Write("A.json",
                  R"({"$type":"Template","name":"A","components":[{"type":"Probe","fields":{"prefab":"B"}}]})");
    scratch.Write("B.json",
                  R"({"$type":"Template","name":"B","components":[{"type":"Probe","fields":{"prefab":"A"}}]})");
    {
        // This capture ends with its block, so the one below it starts with no lines.
        LogCapture log;
        EXPECT_FALSE(Resources::Load<Template>("Nothing"));
        EXPECT_TRUE(log.Contains("Asset Nothing.json: no such asset"));
    }
    LogCapture log;
    EXPECT_FALSE(Resources::Load<Template>("A"));
    EXPECT_TRUE(log.Contains("refers to itself: A -> B -> A"));
    EXPECT_EQ(Resources::CachedCount(), 0u);
}

TEST_F(LoaderTest, ModulesTeachTheLoaderTheirOwnKinds) {
    struct Curve {
        std::vector<float> points;
    };
    // The "$type" in the file selects this function, and the registered type is what Load<Curve>
    // asks for. On bad input the function reports the problem and returns null, which makes the
    // load come back empty.
    Resources::RegisterLoader<Curve>(
        "TestCurve", [](const nlohmann::json& rDoc, const AssetOrigin& rOrigin) -> std::shared_ptr<Curve> {
            auto points = rDoc.find("points");
            // The test against end() has to come first, because is_array would otherwise read
            // through an iterator that points at no element.
            if (points == rDoc.end() || !points->is_array()) {
                ReportAssetError(rOrigin, "/points", "a curve needs points");
                return nullptr;
            }
            auto c = std::make_shared<Curve>();
            // get<float> converts whole numbers too, so the 0 and the 1 in Good.json are read like
            // the 0.5.
            for (auto& p : *points) c->points.push_back(p.get<float>());
            return c;
        });
    ScratchAssets scratch;
    scratch.Write("Good.json", R"({"$type":"TestCurve","points":[0, 0.5, 1]})");
    scratch.Write("Bad.json", R"({"$type":"TestCurve"})");
    auto good = Resources::Load<Curve>("Good");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->points.size(), 3u);
    LogCapture log;
    EXPECT_FALSE(Resources::Load<Curve>("Bad"));
    EXPECT_TRUE(log.Contains("Asset Bad.json at /points: a curve needs points"));
}

TEST_F(LoaderTest, DataChecksReportRuleBreaksButHandTheAssetOut) {
    // The curve in Data/Tuning has three points, 1, 2.5 and 4, so this rule is broken by one. A
    // check returns nothing, so it can report a problem but has no way to refuse the asset.
    Resources::RegisterDataType<Tuning>([](const Tuning& rTuning, const AssetOrigin& rOrigin) {
        if (rTuning.curve.size() < 4) ReportAssetError(rOrigin, "/curve", "a curve has 4 points");
    });
    // Empties the cache so that the load below reads the file again with the new check in place.
    Resources::Clear();
    LogCapture log;
    auto t = Resources::Load<Tuning>("Data/Tuning");
    // The plain type is registered again before the first ASSERT, because a failed ASSERT leaves
    // the test at once and would carry the check over into later tests.
    Resources::RegisterDataType<Tuning>();  // the other tests load it unchecked
    Resources::Clear();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->lives, 3);
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("Asset Data/Tuning.json at /curve: a curve has 4 points"));
}

// Start-up reads assets on another thread while the window opens; what it read is then simply
// in the cache.
TEST_F(LoaderTest, PreloadOnAnotherThreadLeavesTheAssetCachedAndSaysNothing) {
    Resources::Clear();
    LogCapture log;
    bool cached = false;
    // The thread is joined at once, so its result is written before it is read here, and the test
    // never uses the cache from two threads at the same time.
    std::thread([&] { cached = Resources::Preload<Template>("Prefabs/Desk"); }).join();
    EXPECT_TRUE(cached);
    EXPECT_TRUE(Resources::IsCached("Prefabs/Desk"));
    EXPECT_TRUE(Resources::IsCached("Prefabs/Pen")) << "with what it refers to";
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Resources::Load<Template>("Prefabs/Desk")->Root()->GetName(), "Desk");
}

// A broken asset is reported once, by the load that needs it, whether or not a preload tried it
// first: the preload keeps nothing and says nothing.
TEST_F(LoaderTest, APreloadThatHasSomethingToSayLeavesItToTheRealLoad) {
    Resources::RegisterDataType<Tuning>([](const Tuning& rTuning, const AssetOrigin& rOrigin) {
        if (rTuning.lives < 1) ReportAssetError(rOrigin, "/lives", "at least one life");
    });
    // Both functions ask for the same asset, so the log of a load alone can be compared with that
    // of a load after a preload. The three cases differ in where the problem lies: in an asset
    // referred to, in the text itself, or in a rule that still lets the asset out.
    struct Case {
        const char* what;
        std::function<void()> load;
        std::function<bool()> preload;
    } cases[] = {
        {"a template naming a missing prefab", [] { Resources::Load<Template>("Outer"); },
         [] { return Resources::Preload<Template>("Outer"); }},
        {"text that is not JSON", [] { Resources::Load<Template>("Broken"); },
         [] { return Resources::Preload<Template>("Broken"); }},
        {"a rule break in an asset still handed out", [] { Resources::Load<Tuning>("NoLives"); },
         [] { return Resources::Preload<Tuning>("NoLives"); }},
    };
    ScratchAssets scratch;
    scratch.Write("Outer.json",
                  R"({"$type":"Template","name":"O","components":[{"type":"Probe","fields":{"prefab":"Gone"}}]})");
    scratch.Write("Broken.json", R"({"$type":"Template", "name": )");
    scratch.Write("NoLives.json", R"({"$type":"Tuning","lives":0})");
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Resources::Clear();
        std::vector<LogLine> plain;
        {
            // Records what a load logs when no preload came before it. The capture ends with the
            // block, so these lines do not mix with those of the second pass.
            LogCapture log;
            c.load();
            plain = log.Lines();
        }
        // With nothing recorded, the comparison at the end would hold without proving anything.
        ASSERT_FALSE(plain.empty());
        // The asset that breaks a rule is still handed out by the plain load, so the cache is
        // emptied before the preload tries the same path.
        Resources::Clear();
        LogCapture log;
        // Starts as true, so the false expected below can come only from the preload.
        bool preloaded = true;
        std::thread([&] { preloaded = c.preload(); }).join();
        EXPECT_FALSE(preloaded);
        EXPECT_EQ(Resources::CachedCount(), 0u);
        EXPECT_TRUE(log.Lines().empty());
        // The load must now log the same lines as in the first pass, in the same order. A preload
        // that remembered its failure could make this load silent or change its text.
        c.load();
        // The sizes must match before the loop, because it uses one index for both lists.
        ASSERT_EQ(log.Lines().size(), plain.size());
        for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(log.Lines()[i].text, plain[i].text);
    }
    Resources::RegisterDataType<Tuning>();  // the other tests load it unchecked
    Resources::Clear();
}

}  // namespace
