// Played as a person would, over the game's own assets: the level scene with its buff manager and
// pickups, the real gaming screen, the desk rising board by board until the worker reaches a
// pickup, its button popping up, a press applying it; and the coffee bubble over a tired worker.
#include "engine/assets/Assets.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "game/buffs/BuffManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/LevelManager.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"
#include "tests/support/ScopedPrefs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using GameCore::Data::GameData;
using GameCore::Game::Buff::Buff;
using GameCore::Game::Buff::BuffManager;
using GameCore::Game::Buff::EBuffType;
using GameCore::Manager::GameManager;

namespace {

// One running game per test: the constructor boots it on a floor and stops just after play has
// started. Members are destroyed in reverse order, so the world goes while the preferences scope
// is still open, and the analytics shutdown comes before both.
struct Play {
    TestSupport::ScopedPrefs prefs;
    Engine::World world;
    explicit Play(int rFloor) {
        // The order matters: the asset root, the modules and the JSON scenes have to be in place
        // before Launch can load, and the floor index is stored first so that the level comes up
        // on that floor.
        Engine::Resources::SetRoot(CO_GAME_ASSETS);
        GameCore::InstallGameModules(world);
        Engine::UseJsonScenes(world);
        GameData::SetCurFloorIndex(rFloor);
        world.LoadSceneNow("Launch");
        world.RunFrames(3);
        GameManager::Instance()->GameStart();
        world.RunFrames(1);
    }
    ~Play() { Engine::Analytics::Shutdown(); }
    BuffManager* Buffs() const { return BuffManager::Instance(); }
    GameCore::Game::Character* Worker() const { return GameCore::Game::PlayerController::Instance()->Character(); }
    // The gaming screen's object at rPath under its root.
    Engine::SceneObject* Screen(const char* rPath) const {
        // The panel is cast across to Component to get at its object. With no panel the cast gives
        // null, and Screen returns null instead of following it.
        auto* module = dynamic_cast<Engine::Component*>(GameManager::Instance()->GamingPanel());
        return module ? module->GetObject()->Find(rPath) : nullptr;
    }
    // Boards one after the other, as fast as full upgrades place them, until rDone or the floor's
    // column is done.
    template <class F>
    bool RiseUntil(F rDone) {
        // The condition is looked at after the board and its four frames, so at least one board
        // goes up even when it already holds. The cap of 1000 boards, 4000 frames, ends a climb
        // that never meets it.
        for (int i = 0; i < 1000; ++i) {
            GameCore::Manager::LevelManager::Instance()->MoneyBoardLevelUp();
            world.RunFrames(4);
            if (rDone()) return true;
        }
        return false;
    }
};

}  // namespace

TEST(BuffPlay, TheLevelPlacesTwoDifferentPickupsInFrontOfTheDeskWhenPlayStarts) {
    Play play(0);
    // No InitBuff call here: these are the pickups the level made by itself, the second higher
    // than the first, so the rising worker meets them in turn.
    const auto& placed = play.Buffs()->CreatedBuffs();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_NE(placed[0]->buffType, placed[1]->buffType);
    EXPECT_LT(placed[0]->GetTransform()->GetPosition().y, placed[1]->GetTransform()->GetPosition().y);
    ASSERT_NE(play.Buffs()->Coffee(), nullptr);
    EXPECT_FALSE(play.Buffs()->Coffee()->IsActiveSelf());
}

TEST(BuffPlay, RisingIntoAMoneyPickupPopsItsButtonAndAPressPaysAfterTheCoins) {
    struct Case {
        int floor, reward;
    };
    // Floor index 0 pays 500 and index 3 pays 1000, so a balance of 100 ends at 600 and at 1100.
    // Each row plays in a game of its own.
    for (const Case& c : {Case{0, 500}, Case{3, 1000}}) {
        Play play(c.floor);
        // One kind and an amount of one, set before InitBuff, leave nothing to chance: entry 0 is
        // the money pickup.
        play.Buffs()->buffTypes = {EBuffType::Money};
        play.Buffs()->buffAmount = 1;
        play.Buffs()->InitBuff();
        Buff* pickup = play.Buffs()->CreatedBuffs()[0].Get();
        Engine::SceneObject* button = play.Screen("Buff/MoneyBtn");
        ASSERT_NE(button, nullptr);
        // A closed button is one scaled to 0, so the tests read its scale; above 0.99 counts as
        // fully popped up.
        EXPECT_EQ(button->GetTransform()->GetLocalScale().x, 0.f);
        ASSERT_TRUE(play.RiseUntil([&] { return button->GetTransform()->GetLocalScale().x > 0.99f; }))
            << "floor " << c.floor << ": the worker never reached the pickup";
        EXPECT_EQ(play.Screen("Buff/RestBtn")->GetTransform()->GetLocalScale().x, 0.f)
            << "only the touched kind's button";
        // Set after the climb, so that nothing the boards did to the balance enters the sum.
        GameData::SetPlayerMoney(100);
        button->GetComponent<Engine::Button>()->Click();
        // No frame runs between the press and the next three checks: the button closes and the
        // pickup's first child is hidden within the click itself, while the money waits for the
        // coins.
        EXPECT_EQ(button->GetTransform()->GetLocalScale().x, 0.f) << "the buttons close on the press";
        EXPECT_FALSE(pickup->GetTransform()->GetChild(0)->GetObject()->IsActiveSelf());
        EXPECT_EQ(GameData::PlayerMoney(), 100) << "nothing before the coins land";
        play.world.RunSeconds(4.f);
        EXPECT_EQ(GameData::PlayerMoney(), 100 + c.reward) << "floor " << c.floor;
    }
}

TEST(BuffPlay, ATiredWorkerGetsTheCoffeeBubbleOnceAndItsButtonEndsTheOffer) {
    Play play(0);
    Engine::SceneObject* bubble = play.Screen("Coffee");
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->IsActiveSelf());
    play.Worker()->SetIsTired(true);
    play.world.RunFrames(2);
    ASSERT_TRUE(bubble->IsActiveSelf());
    EXPECT_TRUE(play.Buffs()->Coffee()->IsActiveSelf());
    bubble->GetComponent<Engine::Button>()->Click();
    EXPECT_FALSE(bubble->IsActiveSelf());
    EXPECT_FALSE(play.Buffs()->IsShowingCoffee());
    EXPECT_FALSE(play.Buffs()->Coffee()->IsActiveSelf());
    // Six seconds let the first coffee run its course before he is tired again; the twenty after
    // that leave a second offer ample time to appear.
    play.world.RunSeconds(6.f);
    play.Worker()->SetIsTired(true);
    play.world.RunSeconds(20.f);
    EXPECT_FALSE(bubble->IsActiveSelf()) << "once per floor";
}

TEST(BuffPlay, EachPickupWearsTheIconOfItsButtonOnTheGamingScreen) {
    auto read = [](const std::string& rPath) {
        std::ifstream in(std::string(CO_GAME_ASSETS) + "/" + rPath + ".json");
        return nlohmann::json::parse(in);
    };
    // Depth first, starting with the node itself. A lambda cannot name itself, so it is handed in
    // as the last argument. The result points into the tree passed in, so each parsed file has to
    // stay in a variable while it is used.
    auto find = [](const nlohmann::json& rNode, const std::string& rName, auto& rSelf) -> const nlohmann::json* {
        if (rNode.value("name", "") == rName) return &rNode;
        if (rNode.contains("children"))
            for (const auto& child : rNode.at("children"))
                if (const nlohmann::json* f = rSelf(child, rName, rSelf)) return f;
        return nullptr;
    };
    auto fieldOf = [](const nlohmann::json& rNode, const char* rType, const char* rField) {
        for (const auto& comp : rNode["components"])
            if (comp["type"] == rType) return comp["fields"].value(rField, std::string());
        return std::string();
    };
    const nlohmann::json screen = read("UIPrefabs/GamingPanel");
    for (const char* kind : {"Briefcase", "Encourage", "Love", "Money", "Rest", "Warm"}) {
        const nlohmann::json pickup = read(std::string("Prefabs/") + kind);
        const nlohmann::json* icon = find(pickup, "Icon", find);
        ASSERT_NE(icon, nullptr) << kind;
        // The glyph is read from a Picture node where the icon has one, otherwise from the icon
        // itself.
        const nlohmann::json* picture = find(*icon, "Picture", find);
        const std::string glyph = fieldOf(picture ? *picture : *icon, "TextMesh", "text");
        const nlohmann::json* btn = find(screen, std::string(kind) + "Btn", find);
        ASSERT_NE(btn, nullptr) << kind;
        const nlohmann::json* btnIcon = find(*btn, "Icon", find);
        ASSERT_NE(btnIcon, nullptr) << kind;
        // An absent field reads as an empty string, and since the prefix is added to one side
        // only, two absent fields do not compare equal.
        EXPECT_EQ("emoji:" + glyph, fieldOf(*btnIcon, "Image", "sprite")) << kind;
    }
}

// Neither a buff button nor the coffee bubble acts on a worker who is not at his desk: asleep, dead
// or being promoted. A press then changes nothing (the pickup stays unspent), an offer that was up
// goes away where he can no longer take it, and the worker comes out of the state he was in, never
// stuck drinking a coffee he was handed in his sleep.
TEST(BuffPlay, NoOfferOrButtonActsWhileTheWorkerIsAsleepDeadOrPromoting) {
    using GameCore::Game::ECharacterState;
    enum class Away { Asleep, Dead, Promoting };
    struct State {
        Away away;
        const char* name;
    };
    const State states[] = {{Away::Asleep, "asleep"}, {Away::Dead, "dead"}, {Away::Promoting, "promoting"}};
    const char* offers[] = {"Briefcase", "Encourage", "Love", "Money", "Rest", "Warm", "Coffee"};
    for (const State& s : states) {
        // The index doubles as the enum value for the first six names, so their order has to match
        // EBuffType; the seventh, coffee, has no pickup. Three states by seven offers make 21
        // fresh games.
        for (int k = 0; k < 7; ++k) {
            const std::string offer = offers[k];
            SCOPED_TRACE(offer + " while " + s.name);
            Play play(3);  // the warm pickup comes from the second floor on
            Engine::SceneObject* button = nullptr;
            Buff* pickup = nullptr;
            if (offer == "Coffee") {
                play.Worker()->SetIsTired(true);
                play.world.RunFrames(2);
                button = play.Screen("Coffee");
                ASSERT_TRUE(button->IsActiveSelf());
            } else {
                play.Buffs()->buffTypes = {EBuffType(k)};
                play.Buffs()->buffAmount = 1;
                play.Buffs()->InitBuff();
                pickup = play.Buffs()->CreatedBuffs()[0].Get();
                button = play.Screen(("Buff/" + offer + "Btn").c_str());
                ASSERT_TRUE(play.RiseUntil([&] { return button->GetTransform()->GetLocalScale().x > 0.99f; }));
            }
            GameCore::Game::Character* worker = play.Worker();
            switch (s.away) {
                case Away::Asleep:
                    worker->Sleep();
                    break;
                case Away::Dead:
                    worker->Dead();
                    break;
                case Away::Promoting:
                    worker->PlayTimeline();
                    break;
            }
            const ECharacterState away = worker->CurState();
            play.world.RunFrames(1);
            const int money = GameData::PlayerMoney();
            const float fatigue = worker->FatigueValue();
            // The frame before may already have taken the button off the screen; then there is
            // nothing to press, and the checks below still apply.
            if (button->IsActiveInHierarchy()) button->GetComponent<Engine::Button>()->Click();
            play.world.RunFrames(1);
            EXPECT_EQ(worker->CurState(), away) << "the press did nothing to him";
            if (pickup) {
                EXPECT_FALSE(pickup->IsLaunched()) << "the pickup is still there to take";
            }
            // Sleep is left out, because his fatigue can move while he rests.
            if (s.away != Away::Asleep) {
                EXPECT_EQ(worker->FatigueValue(), fatigue);
            }
            if (offer == "Coffee" && s.away != Away::Asleep) {
                EXPECT_FALSE(play.Buffs()->IsShowingCoffee()) << "an offer he can no longer take goes";
                EXPECT_FALSE(button->IsActiveSelf());
            }
            // Eight seconds are twice what the money test gives its coins to land, and enough for
            // a sleeper to be back at Resting.
            play.world.RunSeconds(8.f);
            EXPECT_EQ(GameData::PlayerMoney(), money) << "no reward came";
            EXPECT_NE(worker->CurState(), ECharacterState::CoffeeTime) << "never stuck in the coffee";
            if (s.away == Away::Asleep) {
                EXPECT_EQ(worker->CurState(), ECharacterState::Resting) << "he wakes up";
            }
        }
    }
}
