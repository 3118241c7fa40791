// SkinData: the skin list, the data asset at "Data/SkinData" (written by tools/make_skin_assets.py):
// every skin in display order. The store builds its grid from it, the worker's look (WorkerSkin)
// dresses from it, and anything that needs "a random locked skin" counts it:
//     auto skins = SkinData::Load();                       // nullptr: missing or broken (one error line)
//     for (const SkinAssetData& s : skins->SkinDatas()) if (!GameData::IsUnlock(s.index)) ...
// The load-time check reports an empty list and a repeated or negative index (one line each); the
// readers then use the first entry of an index and skip the rest. Depends on: engine/assets.
#pragma once

#include "game/store/SkinAssetData.h"

#include <memory>
#include <vector>

class SkinData {
public:
    static constexpr const char* kPath = "Data/SkinData";

    // The skins in display order, as the asset holds them.
    const std::vector<SkinAssetData>& SkinDatas() const { return mSkinDatas; }
    // The skins a reader should use: in display order, without negative indices and without the
    // later entries of a repeated index. Transient copy.
    std::vector<SkinAssetData> UsableSkins() const;
    // The usable skins that are offered (the store's cards, the prize's draw): those whose picture
    // the start-up check did not find damaged. Transient copy.
    std::vector<SkinAssetData> OfferedSkins() const;
    // The entry of rIndex, or nullptr. Owned by this asset.
    const SkinAssetData* Find(int rIndex) const;

    // The asset at kPath through the resource cache; nullptr after the loader's error line.
    static std::shared_ptr<const SkinData> Load();
    // Teaches the loader the kind and its check (once; the game's type registration calls it).
    static void RegisterType();

    template <class V>
    static void Describe(V& v) {
        v.Field("mSkinDatas", &SkinData::mSkinDatas);
    }

private:
    std::vector<SkinAssetData> mSkinDatas;
};
