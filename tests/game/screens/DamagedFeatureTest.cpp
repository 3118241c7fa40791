// A damaged file that the game can do without turns its feature off, found at start-up rather
// than when the player first reaches for it: the game starts as the program starts it, over a copy
// of the real assets with one file cut to half its bytes.
#include "ScreenRun.h"
#include "game/buffs/BuffManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/GameStartup.h"
#include "game/core/ShippedAssets.h"
#include "game/screens/ButtonFeedback.h"
#include "game/screens/PrizeReward.h"
#include "game/screens/ViewGameCompletePanel.h"
#include "game/store/SkinData.h"
#include "game/store/StoreScrollPage.h"
#include "game/store/StoreUiItem.h"
#include "game/store/ViewStorePanel.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

using namespace ScreenTest;
using GameCore::Data::GameData;
using GameCore::Game::Buff::BuffManager;
using GameCore::Game::Buff::EBuffType;
using GameCore::Manager::GameManager;
namespace fs = std::filesystem;

namespace {

// The game as the program starts it (the start-up check included) over a copy of the assets with
// rBroken cut to half its bytes.
struct DamagedRun : ScreenRun {
    TestSupport::TempFolder tmp;
    explicit DamagedRun(const std::string& rBroken) {
        const fs::path root = CopyOfGameAssets(tmp);
        const fs::path file = root / rBroken;
        const auto half = fs::file_size(file) / 2;
        std::string bytes(half, '\0');
        std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(half));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        Engine::Resources::SetRoot(root);
    }
    void Start() {
        bool damaged = false;
        ASSERT_TRUE(GameCore::PrepareGame(world, "", false, damaged));
        ASSERT_FALSE(damaged) << "the game plays on";
        world.RunFrames(3);
        ASSERT_EQ(world.ActiveSceneName(), "1");
    }
    // The error lines that name rFile.
    std::vector<std::string> LinesNaming(const std::string& rFile) const {
        std::vector<std::string> out;
        for (const std::string& e : log.Errors())
            if (e.find(rFile) != std::string::npos) out.push_back(e);
        return out;
    }
    UI::Scripts::ButtonFeedback* Feedback(const std::string& rButton) const {
        Engine::SceneObject* o = Find("BeginPanel", rButton);
        return o ? o->GetComponent<UI::Scripts::ButtonFeedback>() : nullptr;
    }
};

}  // namespace

TEST(DamagedFeature, TheBeginScreensButtonOfADamagedFeatureIsGreyWithItsReasonAndOpensNothing) {
    struct Case {
        const char* file;
        const char* button;  // the begin screen's button of the feature
        const char* other;   // the other feature's button, which stays as it was
        const char* screen;  // what the button would open
    };
    const Case cases[] = {
        {"UIPrefabs/StorePanel.json", "ShopBtn", "GoHomeBtn", "StorePanel"},
        {"UIPrefabs/StoreRandomUnlockUiItem.json", "ShopBtn", "GoHomeBtn", "StorePanel"},
        {"Data/SkinData.json", "ShopBtn", "GoHomeBtn", "StorePanel"},
        {"Scenes/Home.json", "GoHomeBtn", "ShopBtn", "SwitchMaskPanel"},
        {"Prefabs/Home/Banknote.json", "GoHomeBtn", "ShopBtn", "SwitchMaskPanel"},
        {"UIPrefabs/HomePanel.json", "GoHomeBtn", "ShopBtn", "SwitchMaskPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        DamagedRun run(c.file);
        run.Start();
        auto* feedback = run.Feedback(c.button);
        ASSERT_NE(feedback, nullptr);
        EXPECT_TRUE(feedback->IsGreyed());
        Engine::SceneObject* reason = run.Find("BeginPanel", std::string(c.button) + "/Reason");
        ASSERT_NE(reason, nullptr);
        EXPECT_TRUE(reason->IsActiveInHierarchy());
        EXPECT_EQ(TextAt(run, "BeginPanel", std::string(c.button) + "/Reason"), "Files damaged: reinstall");
        EXPECT_FALSE(run.Feedback(c.other)->IsGreyed());
        EXPECT_EQ(run.LinesNaming(c.file).size(), 1u) << "named once, at start-up";

        run.Tap(run.CentreOf("BeginPanel", c.button));
        run.world.RunSeconds(1.f);
        EXPECT_FALSE(run.IsOpen(c.screen));
        EXPECT_TRUE(run.IsOpen("BeginPanel"));
        EXPECT_EQ(run.world.ActiveSceneName(), "1");
        EXPECT_EQ(run.LinesNaming(c.file).size(), 1u) << "the press says nothing more in the log";
    }
}

// A damaged pickup is never placed; the draw gives each floor its pickups from the other kinds.
TEST(DamagedFeature, APickupWhoseTemplateIsDamagedIsNeverPlacedAndTheOthersTakeItsTurns) {
    for (EBuffType broken : {EBuffType::Love, EBuffType::Rest, EBuffType::Warm, EBuffType::Briefcase}) {
        const std::string file = BuffManager::BuffPrefabPath(broken) + ".json";
        SCOPED_TRACE(file);
        DamagedRun run(file);
        GameData::SetCurFloorIndex(3);  // every kind may come (the first floor holds one back)
        run.Start();
        GameManager::Instance()->GameStart();
        run.world.RunFrames(2);
        BuffManager* buffs = BuffManager::Instance();
        ASSERT_NE(buffs, nullptr);
        // The start placed the first floor's; the draw never repeats a kind before every kind it
        // may draw has come, so three floors show them all.
        std::set<EBuffType> placed;
        for (int floor = 0; floor < 3; ++floor) {
            if (floor > 0) buffs->InitBuff();
            EXPECT_EQ(int(buffs->CreatedBuffs().size()), buffs->buffAmount) << "every floor gets its pickups";
            for (const auto& b : buffs->CreatedBuffs())
                if (b) placed.insert(b->buffType);
            run.world.RunFrames(1);
        }
        EXPECT_FALSE(placed.count(broken));
        EXPECT_EQ(placed.size(), buffs->buffTypes.size() - 1) << "every other kind comes";
        EXPECT_EQ(run.LinesNaming(file).size(), 1u);
    }
}

TEST(DamagedFeature, ASkinWhosePictureIsDamagedIsNeitherOfferedInTheStoreNorDrawnAsThePrize) {
    DamagedRun run("Skins/Skin03.png");
    run.Start();
    auto skins = SkinData::Load();
    ASSERT_NE(skins, nullptr);
    const SkinAssetData* coder = skins->Find(3);
    ASSERT_NE(coder, nullptr);
    ASSERT_EQ(coder->PicturePath(), "Skins/Skin03");

    run.Tap(run.CentreOf("BeginPanel", "ShopBtn"));
    run.world.RunSeconds(0.6f);
    auto* store = run.Module<UI::Scripts::ViewPanel::ViewStorePanel>("StorePanel");
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->CurrentPage(), nullptr);
    std::vector<StoreUiItem*> cards;
    store->CurrentPage()->GetObject()->GetComponentsInChildren<StoreUiItem>(cards, true);
    EXPECT_EQ(cards.size(), skins->UsableSkins().size() - 1);
    for (StoreUiItem* card : cards) EXPECT_NE(card->Data()->Index(), 3);

    // Every skin but the damaged one unlocked: the prize is the chest, never the damaged skin.
    for (const SkinAssetData& s : skins->UsableSkins())
        if (s.index != 3) GameData::UnlockSkin(s.index);
    GameData::SetPrizeProgressValue(100);
    const UI::Scripts::ViewPanel::PrizeReward prize = UI::Scripts::ViewPanel::PrizeReward::Grant();
    EXPECT_FALSE(prize.IsSkin());
    EXPECT_FALSE(GameData::IsUnlock(3));
    EXPECT_EQ(run.LinesNaming("Skins/Skin03.png").size(), 1u);
}

// With a damaged prize screen the prize is not offered: the complete screen goes on to the
// multiplier, and the full progress is kept for a mended install.
TEST(DamagedFeature, ADamagedPrizeScreenSkipsThePrizeAndKeepsTheProgress) {
    DamagedRun run("UIPrefabs/PrizePanel.json");
    GameData::SetPrizeProgressValue(100);
    run.Start();
    GameManager::Instance()->GameStart();
    run.world.RunFrames(2);
    UI::Scripts::UIManager::Instance()->OpenViewAndCloseOther("GameCompletePanel", true, {});
    run.world.RunSeconds(1.f);
    auto* panel = run.Module<UI::Scripts::ViewPanel::ViewGameCompletePanel>("GameCompletePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(run.Find("GameCompletePanel", "OpenPrizeBtn")->IsActiveSelf());
    EXPECT_TRUE(panel->IsMultipleStart());
    EXPECT_EQ(GameData::PrizeProgressValue(), 100);
    EXPECT_EQ(run.LinesNaming("UIPrefabs/PrizePanel.json").size(), 1u);
}

// What start-up leaves for the frames (the pictures, the pickups, the prize) is not read before
// the first frame; the frames check it a little at a time, and asking checks it at once.
TEST(DamagedFeature, TheFilesLeftForTheFramesAreCheckedByThemOrWhenAskedFor) {
    DamagedRun run("Prefabs/Coffee.json");
    bool damaged = false;
    ASSERT_TRUE(GameCore::PrepareGame(run.world, "", false, damaged));
    EXPECT_TRUE(Engine::Resources::IsCached("UIPrefabs/StorePanel")) << "the begin screen's buttons show it";
    EXPECT_FALSE(Engine::Resources::IsCached("Prefabs/Love"));
    EXPECT_TRUE(run.LinesNaming("Prefabs/Coffee.json").empty());
    // Asked before its turn, a file is checked there and then.
    EXPECT_NE(GameCore::ShippedAssets::DamageOf(BuffManager::kCoffeePath), nullptr);
    EXPECT_EQ(run.LinesNaming("Prefabs/Coffee.json").size(), 1u);
    run.world.RunFrames(60);
    EXPECT_TRUE(Engine::Resources::IsCached("Prefabs/Love"));
    EXPECT_FALSE(GameCore::ShippedAssets::CheckNext()) << "nothing left after a second of frames";
    ASSERT_EQ(GameCore::ShippedAssets::Found().size(), 1u);
    EXPECT_EQ(GameCore::ShippedAssets::Found()[0].damage.file, "Prefabs/Coffee.json");
    EXPECT_EQ(run.LinesNaming("Prefabs/Coffee.json").size(), 1u) << "no second line when the coffee is not offered";
}
