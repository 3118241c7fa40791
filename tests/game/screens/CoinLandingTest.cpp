// Where reward coins land: on the coin icon of the screen's money pill, at every shape of screen
// (a phone, a tall phone, a window wider than the game), pressed through the input module at the
// pixels of the display the world publishes.
#include "ScreenRun.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/screens/IBuffPickup.h"
#include "game/screens/MoneyRewardEffect.h"
#include "game/screens/ViewGamingPanel.h"
#include "game/screens/WidgetPlace.h"

using namespace ScreenTest;
using GameCore::Data::GameData;
using UI::Scripts::UIItem::StorePanel::MoneyRewardEffect;

namespace {

class MoneyPickup : public Engine::Behaviour, public UI::Scripts::IBuffPickup {
public:
    GameCore::Game::Buff::EBuffType GetBuffType() const override { return GameCore::Game::Buff::EBuffType::Money; }
    void Launch() override {}
    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
    }
};

// Runs frames until the coin flight under way is over, and returns where its coins were in its
// last frame (canvas points of their centres). The coins that arrived early wait on the target
// while the last one flies.
std::vector<Engine::Vec2> FollowFlight(ScreenRun& rRun) {
    std::vector<Engine::Vec2> last;
    for (int frame = 0; frame < 300; ++frame) {
        std::vector<MoneyRewardEffect*> flights;
        rRun.world.FindAllOfType(flights);
        if (flights.empty()) {
            if (!last.empty()) break;
        } else {
            last.clear();
            for (Engine::Transform* coin : flights.front()->GetTransform()->Children())
                last.push_back(coin->GetObject()->GetComponent<Engine::RectTransform>()->GetCanvasRect().Center());
        }
        rRun.world.RunFrames(1);
    }
    return last;
}

const Engine::Display kDisplays[] = {Engine::Display::Whole(540, 960), Engine::Display::Whole(1080, 2340),
                                     Engine::Display::ForFramebuffer(1600, 900)};

// Most coins of the flight stand on the pill's coin icon.
void ExpectLandedOn(const std::vector<Engine::Vec2>& rCoins, Engine::Vec2 rIcon) {
    ASSERT_FALSE(rCoins.empty()) << "no coin flew";
    int onIcon = 0;
    for (Engine::Vec2 c : rCoins)
        if (glm::distance(c, rIcon) < 10.f) ++onIcon;
    EXPECT_GT(onIcon, int(rCoins.size()) / 2) << "first coin at " << rCoins.front().x << ", " << rCoins.front().y
                                              << "; the icon at " << rIcon.x << ", " << rIcon.y;
}

}  // namespace

TEST(CoinLanding, TheMoneyBuffsCoinsLandOnThePillsCoin) {
    for (const Engine::Display& display : kDisplays) {
        SCOPED_TRACE(std::to_string(display.framebufferWidth) + "x" + std::to_string(display.framebufferHeight));
        ScreenRun run;
        run.world.SetDisplay(display);
        run.Launch();
        GameCore::Manager::GameManager::Instance()->GameStart();
        run.world.RunFrames(2);
        auto* panel = run.Module<UI::Scripts::ViewPanel::ViewGamingPanel>("GamingPanel");
        ASSERT_NE(panel, nullptr);
        panel->ShowBuff(run.world.CreateObject("Pickup")->AddComponent<MoneyPickup>(), Engine::Vec3(0, 1, 0));
        run.world.RunSeconds(0.4f);
        const Engine::Vec2 icon = run.CentreOf("GamingPanel", "Money/Coin");
        run.Tap(run.ShownBuffButton());
        ExpectLandedOn(FollowFlight(run), icon);
    }
}

TEST(CoinLanding, TheClaimsCoinsLandOnThePillsCoin) {
    for (const Engine::Display& display : kDisplays) {
        SCOPED_TRACE(std::to_string(display.framebufferWidth) + "x" + std::to_string(display.framebufferHeight));
        ScreenRun run;
        run.world.SetDisplay(display);
        run.Launch();
        UI::Scripts::UIManager::Instance()->OpenViewAndCloseOther("GameCompletePanel", true, {});
        run.world.RunSeconds(1.f);
        // (The claim moves the player on when the coins land, closing the screen.)
        const Engine::Vec2 icon = run.CentreOf("GameCompletePanel", "Money/Coin");
        run.Tap(run.CentreOf("GameCompletePanel", "MultipleRVBtn"));
        ExpectLandedOn(FollowFlight(run), icon);
    }
}
