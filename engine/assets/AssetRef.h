// AssetRef<T>: a field that holds another asset (a data asset, a controller, a mesh), written in
// JSON as its resource path ("Excel/AbilityData") or null. The asset is loaded with the template
// or data asset that holds the field; a path that leads nowhere makes that asset bad input.
// Depends on: Resources.
#pragma once

#include "engine/assets/CloneMap.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/Resources.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string rPath, std::shared_ptr<const T> rAsset) : mPath(std::move(rPath)), mAsset(std::move(rAsset)) {}
    // Loads rPath now (one error line and none when it can't).
    static AssetRef Load(std::string rPath) {
        auto asset = Resources::Load<T>(rPath);
        return AssetRef(std::move(rPath), std::move(asset));
    }

    const T* Get() const { return mAsset.get(); }
    const T* operator->() const { return mAsset.get(); }
    const T& operator*() const { return *mAsset; }
    explicit operator bool() const { return mAsset != nullptr; }
    const std::shared_ptr<const T>& Shared() const { return mAsset; }
    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
    std::shared_ptr<const T> mAsset;
};

namespace Detail {
template <class T>
struct AssetRefOps {
    static bool Read(const nlohmann::json& rJson, void* rField, ReadContext& rContext) {
        auto& field = *static_cast<AssetRef<T>*>(rField);
        std::optional<std::string> path;
        if (!ReadAssetPath(rJson, path, rContext)) return false;
        if (!path) {
            field = AssetRef<T>();
            return true;
        }
        field = AssetRef<T>::Load(std::move(*path));
        if (!field) return rContext.Fail(fmt::format("asset '{}' couldn't be loaded", field.Path()));
        return true;
    }
    static constexpr CustomFieldOps kOps{&Read, nullptr};
};
}  // namespace Detail

template <class T>
struct TypeTraits<AssetRef<T>> {
    static void Fill(TypeInfo& rInfo) { rInfo.custom = &Detail::AssetRefOps<T>::kOps; }
};

}  // namespace Engine
