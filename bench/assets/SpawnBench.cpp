// Spawning a template of 30 objects (MakeTree), each with a described behaviour holding numbers, a
// string and references across the tree, so the figure includes field copies and reference
// remapping; for comparison, cloning a live copy of it and reading the template from its text.
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

class BenchPart : public Behaviour {
public:
    int32_t count = 0;
    float speed = 0;
    std::string label;
    Vec3 offset{0, 0, 0};
    // These three kinds of reference point inside the tree, so a copy has to have them turned
    // towards its own objects.
    Ref<SceneObject> root;
    Ref<BenchPart> parentPart;
    std::vector<Ref<SceneObject>> neighbours;
    // The names given here must equal the keys that Node writes under fields, or the text and the
    // class no longer meet.
    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("count", &BenchPart::count);
        v.Field("speed", &BenchPart::speed);
        v.Field("label", &BenchPart::label);
        v.Field("offset", &BenchPart::offset);
        v.Field("root", &BenchPart::root);
        v.Field("parentPart", &BenchPart::parentPart);
        v.Field("neighbours", &BenchPart::neighbours);
    }
};

// Returns the JSON text of one object. Paths count from the tree's root, which is ".", and an
// empty rParentPath marks the root itself, with a null parentPart. Node("L0", "B0", "") gets the
// parentPart B0:BenchPart and the neighbours "." and B0. rChildren is JSON already joined with
// commas, and names go in unescaped, so they must hold no quotes or backslashes.
std::string Node(const std::string& rName, const std::string& rParentPath, const std::string& rChildren) {
    std::string parent = rParentPath.empty() ? "null" : "\"" + rParentPath + ":BenchPart\"";
    return R"({"name":")" + rName + R"(","components":[{"type":"Transform","fields":{"position":[0,1,0]}},)" +
           R"({"type":"BenchPart","fields":{"count":3,"speed":1.5,"label":")" + rName + R"(","offset":[1,2,3],)" +
           R"("root":".","parentPart":)" + parent + R"(,"neighbours":[".")" +
           (rParentPath.empty() ? "" : ",\"" + rParentPath + "\"") + R"(]}}],"children":[)" + rChildren + "]}";
}

// 1 root + 5 branches + 20 leaves (4 per branch) + 4 under the first leaf = 30 objects.
std::string MakeTree() {
    std::string branches;
    for (int b = 0; b < 5; ++b) {
        // Branches sit directly under the root, so this string is both their name and their path;
        // deeper objects need the two apart, as with L0 and B0/L0.
        std::string bp = "B" + std::to_string(b);
        std::string leaves;
        for (int l = 0; l < 4; ++l) {
            std::string lp = bp + "/L" + std::to_string(l);
            std::string below;
            if (b == 0 && l == 0)
                for (int k = 0; k < 4; ++k) below += (k ? "," : "") + Node("K" + std::to_string(k), lp, "");
            leaves += (l ? "," : "") + Node("L" + std::to_string(l), bp, below);
        }
        branches += (b ? "," : "") + Node(bp, ".", leaves);
    }
    std::string root = Node("Root", "", branches);
    // substr(1) drops the root's opening brace, so its own fields follow $type within the same
    // object.
    return R"({"$type":"Template",)" + root.substr(1);
}

// The types are registered before the text that names them is read. A tree of any other size
// aborts the program, so the object counts in the benchmark names hold.
std::shared_ptr<Template> LoadTree() {
    RegisterCoreTypes();
    Registry::Register<BenchPart>();
    auto t = Template::FromText(MakeTree(), {"Bench/Tree", "Bench/Tree.json"});
    if (!t || t->ObjectCount() != 30) std::abort();
    return t;
}

void BM_SpawnTemplate30(benchmark::State& rState) {
    auto tree = LoadTree();
    World world;
    for (auto _ : rState) {
        SceneObject* copy = Instantiate(*tree);
        benchmark::DoNotOptimize(copy);
        // Only Instantiate is timed. The copy is destroyed and a frame stepped with the clock
        // stopped, so that copies do not pile up in the world from one iteration to the next.
        rState.PauseTiming();
        world.Destroy(copy);
        world.Step(1.f / 60.f);
        rState.ResumeTiming();
    }
    rState.counters["objects"] = 30;
}
BENCHMARK(BM_SpawnTemplate30)->Unit(benchmark::kMicrosecond);

void BM_CloneLive30(benchmark::State& rState) {
    auto tree = LoadTree();
    World world;
    // This object lives through the whole run as the source; only its copies are destroyed.
    SceneObject* original = Instantiate(*tree);
    for (auto _ : rState) {
        SceneObject* copy = Instantiate(original);
        benchmark::DoNotOptimize(copy);
        rState.PauseTiming();
        world.Destroy(copy);
        world.Step(1.f / 60.f);
        rState.ResumeTiming();
    }
}
BENCHMARK(BM_CloneLive30)->Unit(benchmark::kMicrosecond);

// Registers the types itself, because a filter may run this benchmark without the others. The text
// is built once outside the loop, so reading it and letting go of the result are what is timed.
void BM_ReadTemplate30(benchmark::State& rState) {
    RegisterCoreTypes();
    Registry::Register<BenchPart>();
    std::string text = MakeTree();
    for (auto _ : rState) {
        auto t = Template::FromText(text, {"Bench/Tree", "Bench/Tree.json"});
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_ReadTemplate30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
