// Fuzzes the template and scene readers: any text is read as a template or a scene, and whatever
// reads cleanly is spawned, cloned and destroyed in a world. The loader must never crash, leak
// or trip a sanitizer, whatever the input. Component types below cover every field kind.
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "tools/fuzz/FuzzScratch.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

using namespace Engine;

namespace FuzzTypes {

ENGINE_ENUM(EShade, int32_t, Light, Dark, Striped)

struct Row {
    int32_t level = 0;
    std::string title;
    Ref<SceneObject> at;
    std::vector<Row> below;
    template <class V>
    static void Describe(V& v) {
        v.Field("level", &Row::level);
        v.Field("title", &Row::title);
        v.Field("at", &Row::at);
        v.Field("below", &Row::below);
    }
};

struct Numbers {
    std::vector<float> values;
    template <class V>
    static void Describe(V& v) {
        v.Field("values", &Numbers::values);
    }
};

class Part : public Behaviour {
public:
    bool flag = false;
    int32_t i32 = 0;
    int64_t i64 = 0;
    uint8_t u8 = 0;
    uint32_t u32 = 0;
    float f = 0;
    double d = 0;
    std::string text;
    Vec2 v2{};
    Vec3 v3{};
    Vec4 v4{};
    Quat q{1, 0, 0, 0};
    Color color;
    EShade shade = EShade::Light;
    Ref<SceneObject> object;
    Ref<Transform> transform;
    Ref<Part> part;
    std::vector<Ref<Part>> parts;
    std::vector<std::vector<int32_t>> grid;
    Row row;
    std::vector<Row> rows;
    PrefabRef prefab;
    AssetRef<Numbers> numbers;
    void OnCreate() override {
        // Touch what was read, as game code would.
        if (object) (void)object->GetName();
        if (part) (void)part->text.size();
        for (auto& p : parts)
            if (p) (void)p->i32;
    }
    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("flag", &Part::flag);
        v.Field("i32", &Part::i32);
        v.Field("i64", &Part::i64);
        v.Field("u8", &Part::u8);
        v.Field("u32", &Part::u32);
        v.Field("f", &Part::f);
        v.Field("d", &Part::d);
        v.Field("text", &Part::text);
        v.Field("v2", &Part::v2);
        v.Field("v3", &Part::v3);
        v.Field("v4", &Part::v4);
        v.Field("q", &Part::q);
        v.Field("color", &Part::color);
        v.Field("shade", &Part::shade);
        v.Field("object", &Part::object);
        v.Field("transform", &Part::transform);
        v.Field("part", &Part::part);
        v.Field("parts", &Part::parts);
        v.Field("grid", &Part::grid);
        v.Field("row", &Part::row);
        v.Field("rows", &Part::rows);
        v.Field("prefab", &Part::prefab);
        v.Field("numbers", &Part::numbers);
    }
};

class Plain : public Component {};

}  // namespace FuzzTypes

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterCoreTypes();
    Registry::Register<FuzzTypes::Part>();
    Registry::Register<FuzzTypes::Plain>();
    // A small assets folder so that asset fields can also succeed.
    const std::filesystem::path& root = FuzzSupport::ScratchFolder("co_fuzz_assets");
    std::filesystem::create_directories(root / "Prefabs");
    std::ofstream(root / "Prefabs/Pen.json") << R"({"$type":"Template","name":"Pen","components":[{"type":"Part"}]})";
    std::ofstream(root / "Numbers.json") << R"({"$type":"Numbers","values":[1,2,3]})";
    Resources::SetRoot(root);
    Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* rData, size_t rSize) {
    LogCapture quiet;  // bad input is expected; its error lines are not interesting here
    std::string_view text(reinterpret_cast<const char*>(rData), rSize);
    World world;
    auto t = Template::FromText(text, {"Fuzz", "Fuzz.json"});
    if (t) {
        if (t->IsScene()) {
            InstantiateScene(world, *t);
        } else if (SceneObject* copy = Instantiate(*t)) {
            // Clone a live child too, under the copy itself.
            Transform* first = copy->GetTransform()->GetChild(0);
            if (first) Instantiate(first->GetObject(), copy->GetTransform());
            world.RunFrames(1);
            world.Destroy(copy);
        }
        world.RunFrames(1);
    }
    Resources::UnloadUnused();
    return 0;
}
