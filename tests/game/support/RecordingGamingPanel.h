// The gaming screen's module for tests: records what the level, the worker, the floating money
// and the buffs tell it, in the order they tell it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "game/buffs/Buff.h"
#include "game/core/IGamingPanel.h"
#include "lanternview/LV_AbstractModule.h"

#include <string>
#include <vector>

namespace GameTest {

class RecordingGamingPanel : public LanternView::LV_AbstractModule, public GameCore::Manager::IGamingPanel {
public:
    std::vector<float> progress;
    int moneyRefreshes = 0, warningsOpened = 0, warningsClosed = 0;
    // One line per buff call, in order: "show <kind>", "close buttons", "coffee close".
    std::vector<std::string> calls;
    std::vector<Engine::Ref<GameCore::Game::Buff::Buff>> shown;
    std::vector<float> coffeeFills;
    std::vector<Engine::Vec3> coffeePositions;

    void RefreshProfessionLevelUI(float rValue) override { progress.push_back(rValue); }
    void RefreshMoneyUI() override { ++moneyRefreshes; }
    void OpenWarning() override { ++warningsOpened; }
    void CloseWarning() override { ++warningsClosed; }
    void ShowBuff(UI::Scripts::IBuffPickup* rBuff, Engine::Vec3) override {
        calls.push_back("show " + std::string(Engine::EnumName(rBuff->GetBuffType())));
        shown.emplace_back(dynamic_cast<GameCore::Game::Buff::Buff*>(rBuff));
    }
    void CloseBuffBtn() override { calls.push_back("close buttons"); }
    void RefreshCoffeeUI(Engine::Vec3 rPos, float rUIPercent) override {
        coffeePositions.push_back(rPos);
        coffeeFills.push_back(rUIPercent);
    }
    void CloseCoffeeUI() override { calls.push_back("coffee close"); }
    template <class V>
    static void Describe(V& v) {
        LanternView::LV_AbstractModule::Describe(v);
    }
};

}  // namespace GameTest
