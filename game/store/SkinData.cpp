/*
 * Loads the skin list asset, checks it and hands out filtered copies of it. RegisterType gives the
 * resource loader the type together with CheckSkinData, which only reports bad entries;
 * UsableSkins then leaves them out, and OfferedSkins narrows that result further.
 */
#include "game/store/SkinData.h"

#include "engine/assets/Resources.h"
#include "game/core/ShippedAssets.h"

#include <fmt/format.h>

#include <set>
#include <string>

namespace {

void CheckSkinData(const SkinData& rData, const Engine::AssetOrigin& rOrigin) {
    if (rData.SkinDatas().empty()) {
        Engine::ReportAssetError(rOrigin, "/mSkinDatas", "has no skins; the store will show an empty page");
        return;
    }
    std::set<int> seen;
    for (size_t i = 0; i < rData.SkinDatas().size(); ++i) {
        const int index = rData.SkinDatas()[i].index;
        if (index < 0)
            Engine::ReportAssetError(rOrigin, fmt::format("/mSkinDatas/{}/index", i),
                                     fmt::format("is {}; a skin index is 0 or more, this entry is left out", index));
        else if (!seen.insert(index).second)
            Engine::ReportAssetError(rOrigin, fmt::format("/mSkinDatas/{}/index", i),
                                     fmt::format("repeats skin {}; only its first entry is used", index));
    }
}

}  // namespace

// Keeps the first entry of an index: a list with indices 2, -1, 2, 5 yields 2 and 5.
std::vector<SkinAssetData> SkinData::UsableSkins() const {
    std::vector<SkinAssetData> out;
    std::set<int> seen;
    for (const SkinAssetData& s : mSkinDatas)
        if (s.index >= 0 && seen.insert(s.index).second) out.push_back(s);
    return out;
}

std::vector<SkinAssetData> SkinData::OfferedSkins() const {
    std::vector<SkinAssetData> out = UsableSkins();
    // A skin whose icon is not a picture has an empty path, so it skips the damage lookup and
    // stays offered.
    std::erase_if(out, [](const SkinAssetData& rSkin) {
        return !rSkin.PicturePath().empty() && GameCore::ShippedAssets::DamageOf(rSkin.PicturePath());
    });
    return out;
}

// Searches the unfiltered list from the front, so for a repeated index it returns the same entry
// that UsableSkins keeps.
const SkinAssetData* SkinData::Find(int rIndex) const {
    for (const SkinAssetData& s : mSkinDatas)
        if (s.index == rIndex) return &s;
    return nullptr;
}

std::shared_ptr<const SkinData> SkinData::Load() {
    RegisterType();
    // The store, the worker and the begin screen all ask for the list; a missing one is said once
    // per assets folder, not at every opening.
    static std::string sMissingIn;
    const std::string root = Engine::Resources::Root().string();
    // The first miss in a folder falls through to the loader, which writes the error line; later
    // misses there return early, and another root is reported anew.
    if (!Engine::Resources::Exists(kPath)) {
        if (sMissingIn == root) return nullptr;
        sMissingIn = root;
    }
    return Engine::Resources::Load<SkinData>(kPath);
}

void SkinData::RegisterType() {
    static bool sDone = false;
    if (sDone) return;
    sDone = true;
    Engine::Resources::RegisterDataType<SkinData>(&CheckSkinData);
}
