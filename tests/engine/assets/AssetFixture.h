// Component and data classes the asset tests read from their fixture files, and a scratch assets
// folder for cases that need files of their own.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace AssetFixture {

// Asset files give these by member name; a name that isn't listed is a read error.
ENGINE_ENUM(EKind, int32_t, Small, Large)

struct Tuning {
    int32_t lives = 0;
    std::vector<float> curve;
    EKind mood = EKind::Small;
    template <class V>
    static void Describe(V& v) {
        v.Field("lives", &Tuning::lives);
        v.Field("curve", &Tuning::curve);
        v.Field("mood", &Tuning::mood);
    }
};

// A described struct that is no component, used inside Probe both alone and in a list, so that
// error locations can reach into nested fields such as /slots/0/colour.
struct Slot {
    std::string label;
    Engine::Ref<Engine::SceneObject> target;
    template <class V>
    static void Describe(V& v) {
        v.Field("label", &Slot::label);
        v.Field("target", &Slot::target);
    }
};

// Has a field for each form of value the loader reads: numbers, text, vectors, enums, references
// to objects and components, lists, structs and assets. A field can be named in a template only if
// Describe lists it; otherCreate is left out.
class Probe : public Engine::Behaviour {
public:
    int32_t count = 0;
    float speed = 0;
    bool flag = false;
    std::string text;
    Engine::Vec3 offset{0, 0, 0};
    Engine::Color tint;
    EKind kind = EKind::Small;
    // A narrow integer, so that a value such as 300 is out of range here though it would fit an
    // int32_t.
    uint8_t small = 0;
    Engine::Ref<Engine::SceneObject> other;
    Engine::Ref<Probe> peer;
    Engine::Ref<Engine::Transform> mount;
    std::vector<Engine::Ref<Engine::SceneObject>> list;
    std::vector<Slot> slots;
    Slot slot;
    Engine::PrefabRef prefab;
    Engine::PrefabRef pool;
    Engine::AssetRef<Tuning> tuning;

    // What OnCreate saw: the object's name and whether `other` was already set then.
    static std::vector<std::string>& Created() {
        static std::vector<std::string> sCreated;
        return sCreated;
    }
    bool otherAtCreate = false;
    void OnCreate() override {
        Created().push_back(GetObject()->GetName());
        // Records whether references were resolved before OnCreate ran, which can't be seen
        // afterwards.
        otherAtCreate = bool(other);
    }

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("count", &Probe::count);
        v.Field("speed", &Probe::speed);
        v.Field("flag", &Probe::flag);
        v.Field("text", &Probe::text);
        v.Field("offset", &Probe::offset);
        v.Field("tint", &Probe::tint);
        v.Field("kind", &Probe::kind);
        v.Field("small", &Probe::small);
        v.Field("other", &Probe::other);
        v.Field("peer", &Probe::peer);
        v.Field("mount", &Probe::mount);
        v.Field("list", &Probe::list);
        v.Field("slots", &Probe::slots);
        v.Field("slot", &Probe::slot);
        v.Field("prefab", &Probe::prefab);
        v.Field("pool", &Probe::pool);
        v.Field("tuning", &Probe::tuning);
    }
};

// A component that a template may not name: it can't be made from its description.
class NeedsArgument : public Engine::Component {
public:
    // Leaves the class without a default constructor.
    explicit NeedsArgument(int) {}
};

inline void RegisterFixtureTypes() {
    Engine::RegisterCoreTypes();
    Engine::Registry::Register<Probe>();
    Engine::Registry::Register<NeedsArgument>();
}

// The path is a macro that the build must define.
inline std::filesystem::path FixtureRoot() { return CO_ASSET_FIXTURES; }

// A fresh assets folder under the system's temporary folder, removed at the end of the test.
class ScratchAssets {
public:
    // Has to be made while a test runs, since the folder is named after the current test.
    // Leftovers of an earlier run are deleted first.
    ScratchAssets() {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        mBase = std::filesystem::temp_directory_path() / ("co_assets_" + name);
        std::filesystem::remove_all(mBase);
        std::filesystem::create_directories(Root());
        Engine::Resources::SetRoot(Root());
    }
    ~ScratchAssets() {
        // Point the resources back at the fixtures before the folder goes. The error_code form
        // keeps remove_all from throwing out of a destructor.
        Engine::Resources::SetRoot(FixtureRoot());
        std::error_code ec;
        std::filesystem::remove_all(mBase, ec);
    }
    // Lies above the assets folder, so a test can put a file here that is on disk but outside the
    // root.
    std::filesystem::path Base() const { return mBase; }
    std::filesystem::path Root() const { return mBase / "assets"; }
    // Makes missing parent folders, and writes in binary so that the bytes on disk are exactly
    // those of the text.
    void Write(const std::string& rPath, const std::string& rText) const {
        auto file = Root() / rPath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << rText;
    }

private:
    std::filesystem::path mBase;
};

}  // namespace AssetFixture
