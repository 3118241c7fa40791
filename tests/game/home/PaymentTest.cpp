// Paying into the home's decorations over the real scene "Home": a second on a spot launches the
// payments, 100 at a time with a banknote each, until the rest is 100 or less and the decoration
// is bought out for that rest, so the price on its sign is what it costs; what was paid, the money
// and the buy-outs survive leaving and coming back.
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/home/Wallet.h"
#include "tests/game/home/HomeRun.h"

#include <gtest/gtest.h>

using namespace HomeTest;

namespace {

struct PayCase {
    const char* name;
    int money;
    int price;
    int moneyAfter;
    bool bought;
    const char* label;  // the sign while not bought; none: the scene's price, as no payment was made
};

// The home screen open over scene "Home", reached the player's way.
class HomePayments : public ::testing::Test {
protected:
    void SetUp() override { run.EnterHome(); }
    // The figure stands on rSpot with rMoney to pay from, for rSeconds.
    void PayFrom(int rMoney, const std::string& rSpot, float rSeconds) {
        GameData::SetPlayerMoney(rMoney);
        run.StandOn(rSpot);
        run.world.RunSeconds(rSeconds);
    }
    HomeRun run;
};

class Payments : public HomePayments, public ::testing::WithParamInterface<PayCase> {};

}  // namespace

TEST_P(Payments, ASecondOnTheSpotThenHundredsUntilTheRestIsAHundredOrLessWhichBuysItOut) {
    const PayCase& c = GetParam();
    Decoration* d = run.Deco("TV");
    const std::string scenePrice = std::to_string(d->price);
    d->price = c.price;
    PayFrom(c.money, "TV", 0.9f);
    EXPECT_EQ(GameData::PlayerMoney(), c.money) << "nothing is paid during the launch second";
    run.world.RunSeconds(2.5f);
    EXPECT_EQ(GameData::PlayerMoney(), c.moneyAfter);
    EXPECT_EQ(d->IsBuyout(), c.bought);
    EXPECT_EQ(GameData::GetDecorationByName("Decoration_4"), c.bought ? 1 : 0);
    if (!c.bought) {
        EXPECT_EQ(run.Label("TV"), c.label ? c.label : scenePrice);
    }
    EXPECT_EQ(run.Part("TV", "After")->IsActiveSelf(), c.bought);
    EXPECT_EQ(run.Part("TV", "Before")->IsActiveSelf(), !c.bought);
}

INSTANTIATE_TEST_SUITE_P(Home, Payments,
                         ::testing::Values(PayCase{"OneHundredIntoAThousand", 100, 1000, 0, false, "900"},
                                           PayCase{"AThousandIntoOneFifty", 1000, 150, 850, true, ""},
                                           PayCase{"AHundredCostsAHundred", 100, 100, 0, true, ""},
                                           PayCase{"BelowAHundredNothingHappens", 99, 1000, 99, false, nullptr},
                                           PayCase{"TheDefaultThousandCostsAThousand", 5000, 1000, 4000, true, ""}),
                         [](const auto& rInfo) { return std::string(rInfo.param.name); });

TEST_F(HomePayments, EveryPaymentSendsABanknoteThatComesBackToTheWallet) {
    const int price = run.Deco("Aquarium")->price;
    PayFrom(300, "Aquarium", 1.5f);
    auto* wallet = GameCore::Game::Home::Wallet::Instance();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(GameData::PlayerMoney(), 0);
    run.world.RunSeconds(1.f);
    // Three flights of about half a second each, 0.12 s apart: at most three notes were made,
    // and every one is idle again.
    EXPECT_GE(wallet->IdleCount(), 1u);
    EXPECT_LE(wallet->IdleCount(), 3u);
    EXPECT_EQ(run.Label("Aquarium"), std::to_string(price - 300));
}

TEST_F(HomePayments, LeavingDuringTheLaunchSecondResetsTheBar) {
    PayFrom(1000, "Sofa", 0.6f);
    Engine::SceneObject* bar = run.Panel()->GetObject()->Find("LaunchProgressBar");
    EXPECT_TRUE(bar->IsActiveSelf()) << "the bar fills over the figure";
    run.StandAway();
    run.world.RunSeconds(0.1f);
    EXPECT_FALSE(bar->IsActiveSelf());
    EXPECT_EQ(run.Actor()->LaunchCountTime(), 0.f);
    // Back on the spot: a whole second again before the first payment.
    run.StandOn("Sofa");
    run.world.RunSeconds(0.8f);
    EXPECT_EQ(GameData::PlayerMoney(), 1000);
    run.world.RunSeconds(0.25f);
    EXPECT_EQ(GameData::PlayerMoney(), 900);
}

TEST_F(HomePayments, WhatWasPaidSurvivesRestartAndMoneyIsConserved) {
    const int price = run.Deco("Sofa")->price;
    PayFrom(450, "Sofa", 2.f);
    ASSERT_EQ(GameData::PlayerMoney(), 50);
    EXPECT_EQ(run.Label("Sofa"), std::to_string(price - 400));
    // The restart button reloads the home: the label starts at what is still to pay.
    run.Tap(run.CentreOf("HomePanel", "RestartBtn"));
    run.world.RunFrames(2);
    ASSERT_EQ(run.world.ActiveSceneName(), "Home");
    EXPECT_EQ(run.Label("Sofa"), std::to_string(price - 400));
    EXPECT_EQ(run.Deco("Sofa")->price, price - 400);
    EXPECT_EQ(GameData::PlayerMoney() + (price - run.Deco("Sofa")->price), 450);
    // The next payment goes on from there.
    PayFrom(100, "Sofa", 1.5f);
    EXPECT_EQ(run.Label("Sofa"), std::to_string(price - 500));
}

TEST_F(HomePayments, ABoughtDecorationIsShownBoughtAfterAReloadWithoutTweenOrSmoke) {
    run.Deco("Plant")->price = 300;  // a short purchase
    PayFrom(300, "Plant", 2.f);
    ASSERT_TRUE(run.Deco("Plant")->IsBuyout());
    EXPECT_EQ(GameData::PlayerMoney(), 0);
    EXPECT_EQ(Engine::Prefs::GetInt(GameData::DecorationPriceKey(run.Deco("Plant")->pathName), -1), 0)
        << "nothing is left to pay";
    GameData::SetPlayerMoney(500);
    run.Tap(run.CentreOf("HomePanel", "RestartBtn"));
    run.world.RunFrames(1);
    ASSERT_EQ(run.world.ActiveSceneName(), "Home");
    Engine::SceneObject* after = run.Part("Plant", "After");
    EXPECT_TRUE(after->IsActiveSelf());
    EXPECT_EQ(after->GetTransform()->GetLocalScale(), Engine::Vec3(1)) << "no growing tween";
    EXPECT_FALSE(run.Part("Plant", "Spot")->IsActiveSelf());
    EXPECT_FALSE(run.Deco("Plant")->GetComponent<Engine::BoxCollider>()->IsEnabled());
    EXPECT_EQ(run.world.FindObject("BuySmokeEffect"), nullptr) << "no smoke";
    // Standing on the bought spot takes nothing.
    run.StandOn("Plant");
    run.world.RunSeconds(1.5f);
    EXPECT_EQ(GameData::PlayerMoney(), 500);
}

TEST_F(HomePayments, BuyingOutWithoutABeforeLookGrowsItAndPuffsSmoke) {
    run.Deco("Plant")->price = 300;  // a short purchase
    // Every decoration of the home stands as its ghost while for sale; this one has none here.
    run.Deco("Plant")->beforeDecoration.Reset();
    run.Part("Plant", "Before")->SetActive(false);
    PayFrom(300, "Plant", 1.f);
    Engine::SceneObject* after = run.Part("Plant", "After");
    EXPECT_FALSE(after->IsActiveSelf());
    run.world.RunSeconds(0.45f);
    ASSERT_TRUE(run.Deco("Plant")->IsBuyout());
    EXPECT_LT(after->GetTransform()->GetLocalScale().x, 1.f) << "still growing";
    EXPECT_NE(run.world.FindObject("BuySmokeEffect"), nullptr);
    run.world.RunSeconds(0.4f);
    EXPECT_EQ(after->GetTransform()->GetLocalScale(), Engine::Vec3(1));
}

TEST_F(HomePayments, OverlappingSpotsPayAtTheRateOfOne) {
    // The lamp's purchase area moved onto the bookshelf's: the figure touches both.
    Engine::Transform* lamp = run.Deco("Lamp")->GetTransform();
    lamp->SetPosition(lamp->GetPosition() + run.AreaCentre("Bookshelf") - run.AreaCentre("Lamp") +
                      Engine::Vec3(0.1f, 0, 0));
    PayFrom(10000, "Bookshelf", 1.f + 0.12f * 5 + 0.01f);
    const int paid = 10000 - GameData::PlayerMoney();
    EXPECT_GE(paid, 500);
    EXPECT_LE(paid, 600) << "one payment every 0.12 s, whichever spot it goes to";
}

TEST_F(HomePayments, NothingIsTakenWhileNoHomeScreenIsOpen) {
    GameData::SetPlayerMoney(1000);
    const std::string price = std::to_string(run.Deco("Sofa")->price);
    UI::Scripts::UIManager::Instance()->CloseView("HomePanel");
    run.StandOn("Sofa");
    run.world.RunSeconds(2.f);
    EXPECT_EQ(GameData::PlayerMoney(), 1000);
    EXPECT_EQ(run.Label("Sofa"), price);
}

TEST_F(HomePayments, ADecorationOutsideTheListIsRefusedWithOneErrorLine) {
    run.Deco("Sofa")->pathName.clear();
    const std::string price = std::to_string(run.Deco("Sofa")->price);
    GameData::SetPlayerMoney(1000);
    run.log.Clear();
    run.StandOn("Sofa");
    run.world.RunSeconds(2.f);
    EXPECT_EQ(GameData::PlayerMoney(), 1000);
    EXPECT_EQ(run.log.CountErrors(), 1u);
    EXPECT_EQ(run.Label("Sofa"), price);
}

TEST_F(HomePayments, LeavingForWorkMidPaymentKeepsEveryCoin) {
    const int price = run.Deco("Aquarium")->price;
    PayFrom(1000, "Aquarium", 1.3f);
    run.Tap(run.CentreOf("HomePanel", "GoWorkBtn"));
    // The figure stays on the spot while the mask closes and the work scene loads under it.
    run.world.RunSeconds(2.f);
    ASSERT_EQ(run.world.ActiveSceneName(), "1");
    const int money = GameData::PlayerMoney();
    const int paid = price - GameData::GetDecorationPrice("Decoration_6", price);
    EXPECT_GT(paid, 0);
    EXPECT_EQ(money + paid, 1000);
}

TEST_F(HomePayments, QuittingMidPaymentKeepsWhatWasPaid) {
    const int price = run.Deco("Bookshelf")->price;
    PayFrom(1000, "Bookshelf", 1.5f);
    const int money = GameData::PlayerMoney();
    ASSERT_LT(money, 1000);
    // The game ends here; the next run opens the same store and comes home again.
    run.prefs.Restart();
    run.world.LoadSceneNow("Home");
    run.world.RunFrames(1);
    EXPECT_EQ(GameData::PlayerMoney(), money);
    const int paid = 1000 - money;
    EXPECT_EQ(run.Deco("Bookshelf")->price, price - paid) << "every coin that left the money is in the bookshelf";
    EXPECT_EQ(run.Label("Bookshelf"), std::to_string(price - paid));
}
