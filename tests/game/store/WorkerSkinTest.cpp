// The chosen skin on the worker: worn from the level's start, put on when the store hands back to
// the begin screen, and the tired tint still showing on every skin.
#include "StoreRun.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/GameColors.h"
#include "game/core/GameManager.h"
#include "game/store/SkinData.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"
#include "game/worker/WorkerSkin.h"

#include <algorithm>
#include <tuple>

using namespace StoreTest;

namespace {

// Looks the worker up afresh on every call and gives null until a PlayerController with a
// character exists. ColorOf and HasAccessory use the result unchecked, so call them only after
// Launch.
Engine::SceneObject* Worker() {
    auto* pc = GameCore::Game::PlayerController::Instance();
    return pc && pc->Character() ? pc->Character()->GetObject() : nullptr;
}

// Reads material slot 0 of the part at rPath, which must exist and have a renderer. The tired test
// reads slot 1 of the torso instead.
Engine::Color ColorOf(const std::string& rPath) {
    return Worker()->Find(rPath)->GetComponent<Engine::MeshRenderer>()->GetMaterial(0)->GetColor("_Color");
}

bool HasAccessory() {
    Engine::SceneObject* head = Worker()->Find("Body/Hips/Torso/HeadPart");
    for (Engine::Transform* c : head->GetTransform()->Children())
        if (c->GetObject()->GetName() == GameCore::Game::WorkerSkin::kAccessoryName &&
            !c->GetObject()->IsDestroyRequested())
            return true;
    return false;
}

}  // namespace

TEST(WorkerSkin, TheWorkerWearsTheStoredSkinFromTheStartAndWhatTheStoreChose) {
    StoreRun run;
    // The choice is stored before Launch because the worker is expected to wear it from the
    // level's start, with no visit to the store.
    GameData::UnlockSkin(3);
    GameData::SetCurSelectSkinIndex(3);
    run.Launch();
    auto skins = SkinData::Load();
    ASSERT_TRUE(skins);
    const SkinAssetData* coder = skins->Find(3);
    const SkinAssetData* classic = skins->Find(0);
    ASSERT_NE(Worker(), nullptr);
    EXPECT_EQ(ColorOf("Body/Hips/Torso"), coder->shirt);
    EXPECT_EQ(ColorOf("Body/Hips/Torso/ArmL"), coder->shirt);
    EXPECT_EQ(ColorOf("Body/Hips/Torso/Tie"), coder->tie);
    EXPECT_EQ(ColorOf("Body/Hips"), coder->trousers);
    EXPECT_EQ(ColorOf("Body/Hips/Torso/HeadPart/Hair"), coder->hair);
    EXPECT_TRUE(HasAccessory()) << "skin 3 wears headphones";

    // In the store: select skin 0, close; the begin screen comes back and the worker changes.
    run.Tap(run.CentreOf("BeginPanel", "ShopBtn"));
    // Lets the panel finish sliding in, so the card's rectangle read next is where the tap will
    // land.
    run.world.RunSeconds(0.6f);
    // Item takes a position in the grid, not a skin index; the shipped list puts skin 0 first, so
    // here the two agree.
    Engine::UIRect r = run.Item(0)->GetObject()->GetComponent<Engine::RectTransform>()->GetCanvasRect();
    run.Tap({r.x + r.width / 2, r.y + r.height / 2});
    run.Store()->OnClickCloseBtn();
    run.world.RunSeconds(0.6f);
    ASSERT_TRUE(run.IsOpen("BeginPanel"));
    run.world.RunFrames(1);
    EXPECT_EQ(ColorOf("Body/Hips/Torso"), classic->shirt);
    EXPECT_EQ(ColorOf("Body/Hips/Torso/Tie"), classic->tie);
    EXPECT_FALSE(HasAccessory());
}

TEST(WorkerSkin, TheTiredTintShowsOnEverySkin) {
    for (int index : {0, 7, 11}) {
        SCOPED_TRACE(index);
        StoreRun run;
        // Only the selection is stored, with no unlock: the worker is dressed by the selected
        // index alone.
        GameData::SetCurSelectSkinIndex(index);
        run.Launch();
        auto* worker = GameCore::Game::PlayerController::Instance()->Character();
        auto* torso = Worker()->Find("Body/Hips/Torso")->GetComponent<Engine::MeshRenderer>();
        GameCore::Manager::GameManager::Instance()->GameStart();
        // Fatigue is set directly instead of being built up by play, and the frames after it let
        // the value reach the material.
        worker->fatigueValue = 80.f;
        run.world.RunFrames(2);
        EXPECT_GT(torso->GetMaterial(1)->GetFloat("_Amount"), 0.5f);
        // The fallback has zero alpha, so a material without the tint property fails the alpha
        // check below.
        const Engine::Color tint = torso->GetMaterial(1)->GetColor("_TintColor", {0, 0, 0, 0});
        // The colour is rebuilt from its three channels to keep the tint's own alpha, its
        // strength, out of the comparison.
        EXPECT_EQ(Engine::Color(tint.r, tint.g, tint.b), GameCore::Colors::kTiredRed) << "tinted toward the tired red";
        EXPECT_GT(tint.a, 0.5f);
        // The tint is kept apart from the base colour: a tired worker's material still holds the
        // skin's shirt.
        EXPECT_EQ(torso->GetMaterial(1)->GetColor("_Color"), SkinData::Load()->Find(index)->shirt);
    }
}

TEST(WorkerSkin, DressingAFigureTwiceKeepsOneAccessoryAndAnUnknownSkinIsTodaysLook) {
    StoreRun run;
    // No shipped skin has index 99. The two colours expected below are those of skin 0.
    GameData::SetCurSelectSkinIndex(99);
    run.Launch();
    auto skins = SkinData::Load();
    EXPECT_EQ(ColorOf("Body/Hips/Torso"), Engine::Color::Hex("#F7F9FC"));
    EXPECT_EQ(ColorOf("Body/Hips/Torso/Tie"), Engine::Color::Hex("#E2483D"));
    // No frame runs between the three calls, so each must discard the accessory of the one before
    // while that object may still be a child.
    for (int i = 0; i < 3; ++i) GameCore::Game::WorkerSkin::Dress(Worker(), *skins->Find(11));
    // The count below does not skip objects awaiting destruction as HasAccessory does, so a frame
    // must pass first.
    run.world.RunFrames(1);
    int accessories = 0;
    for (Engine::Transform* c : Worker()->Find("Body/Hips/Torso/HeadPart")->GetTransform()->Children())
        accessories += c->GetObject()->GetName() == GameCore::Game::WorkerSkin::kAccessoryName;
    EXPECT_EQ(accessories, 1);
}

TEST(SkinData, TheGameShipsTwelveDistinctSkinsEachWithItsPicture) {
    StoreRun run;
    auto skins = SkinData::Load();
    ASSERT_TRUE(skins);
    ASSERT_EQ(skins->UsableSkins().size(), 12u) << "two full store pages";
    EXPECT_EQ(run.log.CountErrors(), 0u);
    std::vector<std::tuple<uint32_t, uint32_t, int>> looks;
    for (const SkinAssetData& s : skins->SkinDatas()) {
        SCOPED_TRACE(s.index);
        // rfind from position 0 can match only at the start, which makes this a prefix test.
        ASSERT_EQ(s.icon.rfind("picture:", 0), 0u);
        // Dropping the eight characters of "picture:" leaves a path relative to the assets folder,
        // without its extension.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(CO_GAME_ASSETS) / (s.icon.substr(8) + ".png")));
        const auto pack = [](Engine::Color c) {
            // Packs the colour into one integer that can be sorted: pure red (1, 0, 0) becomes
            // 0xFF0000. Alpha is left out.
            return uint32_t(c.r * 255) << 16 | uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255);
        };
        // Trousers and hair are not part of a look, so two skins that differ only there would
        // count as alike.
        looks.emplace_back(pack(s.shirt), pack(s.tie), int(s.accessory));
    }
    // std::unique finds only neighbouring duplicates, hence the sort; it returns the end when
    // there are none.
    std::sort(looks.begin(), looks.end());
    EXPECT_EQ(std::unique(looks.begin(), looks.end()), looks.end()) << "no two skins look alike";
    const SkinAssetData* classic = skins->Find(0);
    EXPECT_EQ(classic->shirt, Engine::Color::Hex("#F7F9FC"));
    EXPECT_EQ(classic->tie, Engine::Color::Hex("#E2483D"));
    EXPECT_EQ(classic->accessory, ESkinAccessory::None);
}
