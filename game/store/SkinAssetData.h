// SkinAssetData: one entry of the skin list asset ("Data/SkinData"): the skin's index (the key of
// its unlock state and of the selection), the picture its store item shows, and the look the
// worker wears in it: shirt, tie, trousers and hair colours and at most one accessory.
#pragma once

#include "engine/core/Math.h"
#include "game/common/GameColors.h"
#include "game/store/ESkinAccessory.h"

#include <cstdint>
#include <string>
#include <string_view>

struct SkinAssetData {
    int32_t index = 0;
    std::string icon;  // an Image sprite name ("picture:Skins/Skin00")
    std::string name;  // what the store item calls it
    Engine::Color shirt = Engine::Color::Hex("#F7F9FC");
    Engine::Color tie = GameCore::Colors::kTiredRed;
    Engine::Color trousers = Engine::Color::Hex("#2C3E66");
    Engine::Color hair = Engine::Color::Hex("#3B2A20");
    ESkinAccessory accessory = ESkinAccessory::None;
    Engine::Color accessoryColor = Engine::Color::Hex("#1E1E24");

    // The resource path of the picture its icon shows ("Skins/Skin00"), or empty when the icon is
    // not a picture. Points into icon.
    std::string_view PicturePath() const {
        constexpr std::string_view kPicture = "picture:";
        return icon.starts_with(kPicture) ? std::string_view(icon).substr(kPicture.size()) : std::string_view();
    }

    template <class V>
    static void Describe(V& v) {
        v.Field("index", &SkinAssetData::index);
        v.Field("icon", &SkinAssetData::icon);
        v.Field("name", &SkinAssetData::name);
        v.Field("shirt", &SkinAssetData::shirt);
        v.Field("tie", &SkinAssetData::tie);
        v.Field("trousers", &SkinAssetData::trousers);
        v.Field("hair", &SkinAssetData::hair);
        v.Field("accessory", &SkinAssetData::accessory);
        v.Field("accessoryColor", &SkinAssetData::accessoryColor);
    }
};
