// The store's test bench: the game launched as the program launches it (ScreenRun), optionally
// over a copy of the game's assets with a skin list of the test's own (or a template taken away),
// and the steps a player takes in the store: open it from the begin screen, drag, press.
#pragma once

#include "game/core/GameData.h"
#include "game/store/StoreScrollPage.h"
#include "game/store/ViewStorePanel.h"
#include "tests/game/screens/ScreenRun.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace StoreTest {

using GameCore::Data::GameData;
using UI::Scripts::ViewPanel::ViewStorePanel;

// A skin list of rCount skins with indices rFirst, rFirst + 1, ... (as JSON).
inline std::string SkinList(int rCount, int rFirst = 0) {
    std::string json = R"({"$type": "SkinData", "mSkinDatas": [)";
    for (int i = 0; i < rCount; ++i)
        json += (i ? "," : "") + std::string(R"({"index": )") + std::to_string(rFirst + i) +
                R"(, "icon": "", "name": "S)" + std::to_string(rFirst + i) + "\"}";
    return json + "]}";
}

struct StoreRun : ScreenTest::ScreenRun {
    std::optional<TestSupport::TempFolder> assets;

    StoreRun() = default;
    // Over a copy of the game's assets, with "Data/SkinData" replaced by rSkinList (none: no file)
    // and the files rMissing names taken away.
    explicit StoreRun(std::optional<std::string> rSkinList, const std::vector<std::string>& rMissing = {}) {
        assets.emplace();
        const std::filesystem::path root = ScreenTest::CopyOfGameAssets(*assets, rMissing);
        std::filesystem::remove(root / "Data/SkinData.json");
        if (rSkinList) std::ofstream(root / "Data/SkinData.json") << *rSkinList;
        Engine::Resources::Clear();
        Engine::Resources::SetRoot(root);
    }

    ViewStorePanel* Store() const { return Module<ViewStorePanel>("StorePanel"); }
    StoreScrollPage* Page() const { return Store() ? Store()->CurrentPage() : nullptr; }
    // Launch, then the begin screen's Store button; the panel has slid in.
    void OpenStore() {
        Launch();
        Tap(CentreOf("BeginPanel", "ShopBtn"));
        world.RunSeconds(0.6f);
    }
    // A finger drag across the grid by rDx canvas units.
    void Drag(float rDx) {
        Engine::UIRect r = Page()->GetObject()->GetComponent<Engine::RectTransform>()->GetCanvasRect();
        // Off-centre, on the gap between the two rows, so the press lands on no card.
        const Engine::Vec2 from(r.x + r.width / 2 + 200.f, r.y + r.height / 2);
        Press(from);
        world.RunFrames(1);
        for (int k = 1; k <= 4; ++k) {
            Input()->Push({Engine::InputEventType::PointerMove,
                           Engine::InputModule::kMouseFingerId,
                           Pixels(from + Engine::Vec2(rDx * k / 4.f, 0)),
                           {}});
            world.RunFrames(1);
        }
        Release(from + Engine::Vec2(rDx, 0));
        world.RunFrames(1);
    }
    void PressButton(const std::string& rPath) { Tap(CentreOf("StorePanel", rPath)); }
    // What the page is made of, read from its tree as a person sees it: the cards in list order
    // (the grid's order), the card with the selection mark, the scroll view on the page's root and
    // the row of indicator points.
    std::vector<StoreUiItem*> Items() const {
        std::vector<StoreUiItem*> out;
        Page()->GetObject()->GetComponentsInChildren<StoreUiItem>(out, true);
        return out;
    }
    StoreUiItem* Item(int rPosition) const { return Items()[size_t(rPosition)]; }
    StoreUiItem* Selected() const {
        for (StoreUiItem* item : Items())
            if (item->IsSelectShown()) return item;
        return nullptr;
    }
    Engine::ScrollRect* Scroll() const { return Page()->GetObject()->GetComponent<Engine::ScrollRect>(); }
    Engine::Transform* Points() const { return Page()->GetObject()->Find("Points")->GetTransform(); }
    // Sub pages: the active indicator points.
    int SubPageCount() const {
        int points = 0;
        for (Engine::Transform* p : Points()->Children()) points += p->GetObject()->IsActiveSelf();
        return points;
    }
};

}  // namespace StoreTest
