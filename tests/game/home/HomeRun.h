// The home's test bench: the game as the program starts it (launch scene, level scene "1", the
// real templates and the real scene "Home"), a fresh preference store, and the way there through
// the begin screen's home button and the scene-switch mask.
#pragma once

#include "engine/physics/BoxCollider.h"
#include "game/core/GameData.h"
#include "game/home/Decoration.h"
#include "game/home/HomeActor.h"
#include "game/home/HomeManager.h"
#include "game/home/ViewHomePanel.h"
#include "tests/game/screens/ScreenRun.h"

namespace HomeTest {

using GameCore::Data::GameData;
using GameCore::Game::Home::Decoration;
using GameCore::Game::Home::HomeActor;
using UI::Scripts::ViewPanel::ViewHomePanel;

struct HomeRun : ScreenTest::ScreenRun {
    // Begin screen, the home button, the whole switch: the home screen over scene "Home".
    void EnterHome() {
        Launch();
        Tap(CentreOf("BeginPanel", "GoHomeBtn"));
        world.RunSeconds(1.6f);
        ASSERT_EQ(world.ActiveSceneName(), "Home");
        ASSERT_TRUE(IsOpen("HomePanel"));
    }
    Engine::SceneObject* Figure() const { return world.FindObject("Figure"); }
    HomeActor* Actor() const { return Figure()->GetComponent<HomeActor>(); }
    Decoration* Deco(const std::string& rName) const {
        Engine::SceneObject* o = world.FindObject("Decorations/" + rName);
        return o ? o->GetComponent<Decoration>() : nullptr;
    }
    // A part of a decoration, active or not ("After", "Before", "Spot").
    Engine::SceneObject* Part(const std::string& rDeco, const std::string& rChild) const {
        Engine::Transform* t = Deco(rDeco)->GetTransform()->Find(rChild);
        return t ? t->GetObject() : nullptr;
    }
    ViewHomePanel* Panel() const { return Module<ViewHomePanel>("HomePanel"); }
    // The middle of the decoration's purchase area (its box, beside the look), in the world.
    Engine::Vec3 AreaCentre(const std::string& rName) const {
        Decoration* d = Deco(rName);
        return d->GetTransform()->TransformPoint(d->GetComponent<Engine::BoxCollider>()->GetCenter());
    }
    // The figure stands still in the middle of the decoration's spot.
    void StandOn(const std::string& rName) {
        const Engine::Vec3 p = AreaCentre(rName);
        Figure()->GetTransform()->SetPosition({p.x, 0.f, p.z});
    }
    void StandAway() { Figure()->GetTransform()->SetPosition({0.f, 0.f, -2.6f}); }
    std::string Label(const std::string& rName) const { return Deco(rName)->priceText.Get()->text; }
};

}  // namespace HomeTest
