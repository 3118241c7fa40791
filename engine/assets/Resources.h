// Resources: the resource loader. Assets are JSON files in the assets folder, loaded by resource
// path without extension ("UIPrefabs/BeginPanel" reads UIPrefabs/BeginPanel.json), cached per path
// and shared; UnloadUnused drops the ones nobody holds any more.
// Depends on: engine/core, nlohmann-json.
//
// Every asset file is a JSON object whose "$type" names its kind: "Template", "Scene", a data
// class registered with RegisterDataType (by short or full name, e.g. "ExcelData"), or a kind a
// module registered with RegisterLoader ("AnimatorController", ...). Load<T> checks that the file
// is of a kind that makes a T.
//
// A resource path is confined to the assets folder: an empty or absolute path, a "." or ".."
// segment, a backslash or a file that resolves (through links) outside the folder is bad input.
// Bad input of any kind gets one error line naming the file, the JSON location and the problem,
// and Load returns none; nothing half-read is kept. A path that failed fails again at once with no
// second line (until Clear or SetRoot), so a fault is said once however often it is asked for.
#pragma once

#include "engine/assets/AssetOrigin.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/TypeInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Resources {
public:
    template <class T>
    using LoadFn = std::function<std::shared_ptr<T>(const nlohmann::json& rDocument, const AssetOrigin& rOrigin)>;
    template <class T>
    using CheckFn = std::function<void(const T& rAsset, const AssetOrigin& rOrigin)>;

    // The assets folder. Setting it drops the cache. Until set, it is "assets" beside the program.
    static void SetRoot(std::filesystem::path rDirectory);
    static const std::filesystem::path& Root();
    // "assets" in the folder of the running program (links followed).
    static std::filesystem::path DefaultRoot();

    // The asset at rPath, shared and cached; none (after one error line) when it is missing, broken
    // or of another kind. The asset stays alive while anyone holds the pointer.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view rPath);
    // Reads rPath into the cache ahead of its first use, so that use finds it there; for start-up
    // work done on another thread while nothing else uses the loader. A preload that has anything
    // to say is undone: its lines are dropped and the cache emptied, so the real load reads the
    // files again and says it then, once. True when the asset is now cached.
    template <class T>
    static bool Preload(std::string_view rPath) {
        return PreloadErased([&] { return Load<T>(rPath) != nullptr; });
    }
    // What broke this thread's latest load that failed: the file of its first error line (the
    // innermost one: a floor that a scene refers to, not the scene) and that line. Empty when the
    // latest load succeeded.
    static const AssetDamage& LastDamage();
    // Loads rPath with its lines kept quiet: empty when it loads, else what broke it (as
    // LastDamage). For a check that says its own one line.
    template <class T>
    static AssetDamage Check(std::string_view rPath) {
        return CheckErased([&] { return Load<T>(rPath) != nullptr; });
    }
    // Loads whatever kind the file declares (the asset checker). None on any problem.
    static std::shared_ptr<const void> LoadAny(std::string_view rPath);

    // True when rPath is a valid resource path and its file exists. Logs nothing.
    static bool Exists(std::string_view rPath);
    // Empty when rPath is a valid resource path, else why it is not.
    static std::string CheckPath(std::string_view rPath);

    // Drops every cached asset that only the cache holds (also ones freed by that). Returns how many.
    static size_t UnloadUnused();
    // Drops the whole cache and the paths remembered as broken; assets still held elsewhere live
    // on, uncached.
    static void Clear();
    static size_t CachedCount();
    static bool IsCached(std::string_view rPath);

    // Teaches the loader a kind of asset: files whose "$type" is rKind are read by rLoad into a T.
    // rLoad gets the whole document ("$type" included) and reports its own problems (see
    // ReportAssetError / ReadContext); returning none means the file is bad.
    template <class T>
    static void RegisterLoader(std::string rKind, LoadFn<T> rLoad);
    // A described class as a data asset: "$type" is its short or full name, the other keys are its
    // fields. rCheck, when given, runs on every loaded copy and reports rule breaks the shape can't
    // express (too few rows, ...) as error lines; the asset is still handed out.
    template <class T>
    static void RegisterDataType(CheckFn<T> rCheck = {});
    // Every registered kind name, sorted.
    static std::vector<std::string> Kinds();

private:
    using AnyLoadFn = std::function<std::shared_ptr<const void>(const nlohmann::json&, const AssetOrigin&)>;
    static void AddLoader(std::string rKind, std::type_index rType, std::string rTypeName, AnyLoadFn rLoad);
    static bool HasLoaderFor(std::type_index rType);
    static bool PreloadErased(const std::function<bool()>& rLoad);
    static AssetDamage CheckErased(const std::function<bool()>& rLoad);
    // rType = typeid(void): any kind.
    static std::shared_ptr<const void> LoadErased(std::string_view rPath, std::type_index rType,
                                                  const std::string& rTypeName);
    static std::shared_ptr<const void> ReadAndLoad(const AssetOrigin& rOrigin, const std::string& rKey,
                                                   std::type_index rType, const std::string& rTypeName);
};

// ---- templates --------------------------------------------------------------------------------

template <class T>
void Resources::RegisterLoader(std::string rKind, LoadFn<T> rLoad) {
    AddLoader(std::move(rKind), typeid(T), TypeOf<T>().fullName,
              [load = std::move(rLoad)](const nlohmann::json& rDoc, const AssetOrigin& rOrigin)
                  -> std::shared_ptr<const void> { return load(rDoc, rOrigin); });
}

template <class T>
void Resources::RegisterDataType(CheckFn<T> rCheck) {
    const TypeInfo& type = TypeOf<T>();
    static_assert(!std::is_base_of_v<Component, T>, "a data asset is a described value class, not a component");
    auto load = [check = std::move(rCheck)](const nlohmann::json& rDoc,
                                            const AssetOrigin& rOrigin) -> std::shared_ptr<const void> {
        auto asset = std::make_shared<T>();
        ReadContext context(rOrigin);
        if (!ReadFields(TypeOf<T>(), asset.get(), rDoc, context, {"$type"})) {
            context.Report();
            return nullptr;
        }
        if (check) check(*asset, rOrigin);
        return asset;
    };
    AddLoader(type.shortName, typeid(T), type.fullName, load);
    if (type.fullName != type.shortName) AddLoader(type.fullName, typeid(T), type.fullName, load);
}

template <class T>
std::shared_ptr<const T> Resources::Load(std::string_view rPath) {
    if constexpr (HasDescribe<T> && !std::is_base_of_v<Component, T>) {
        // A described class needs no registration to be loaded as a data asset.
        if (!HasLoaderFor(typeid(T))) RegisterDataType<T>();
    }
    return std::static_pointer_cast<const T>(LoadErased(rPath, typeid(T), TypeOf<T>().fullName));
}

}  // namespace Engine
