// The screens' test bench: the game started the way the program starts it (launch scene, then level
// scene "1" with the real templates), a fresh preference store, and pointer presses by canvas point.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Notices.h"
#include "engine/input/Input.h"
#include "engine/services/Analytics.h"
#include "engine/ui/UI.h"
#include "game/core/GameWorld.h"
#include "game/core/ShippedAssets.h"
#include "game/screens/UIManager.h"
#include "tests/support/ScopedPrefs.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ScreenTest {

struct ScreenRun {
    TestSupport::ScopedPrefs prefs;
    Engine::World world;
    Engine::LogCapture log;

    ScreenRun() {
        Engine::Resources::SetRoot(CO_GAME_ASSETS);
        GameCore::InstallGameModules(world);
        Engine::UseJsonScenes(world);
        world.SetDisplay(Engine::Display::Whole(540, 960));
    }
    ~ScreenRun() {
        UI::Scripts::UIManager::Reset();
        Engine::Notices::Clear();
        Engine::Analytics::Shutdown();
        Engine::Resources::Clear();
        GameCore::ShippedAssets::Forget();
    }
    Engine::InputModule* Input() const { return world.GetModule<Engine::InputModule>(); }
    // Launch scene, level scene "1", the begin screen up.
    void Launch() {
        ASSERT_TRUE(world.LoadSceneNow("Launch"));
        world.RunFrames(3);
        ASSERT_EQ(world.ActiveSceneName(), "1");
    }
    template <class T>
    T* Module(const std::string& rTable) const {
        auto* c = UI::Scripts::UIManager::Instance();
        return c ? c->GetViewModule<T>(rTable) : nullptr;
    }
    bool IsOpen(const std::string& rTable) const {
        auto* c = UI::Scripts::UIManager::Instance();
        if (!c) return false;
        for (auto& v : c->GetViewPool())
            if (auto* view = v.Get(); view && view->VIEWTABLE == rTable && view->GetObject()->IsActiveInHierarchy())
                return true;
        return false;
    }
    // A press at a canvas point (1080-wide canvas units, lower-left origin), held for one frame.
    void Tap(Engine::Vec2 rCanvas) {
        Press(rCanvas);
        world.RunFrames(1);
        Release(rCanvas);
        world.RunFrames(1);
    }
    // The pointer goes down or up at a canvas point, in pixels of the world's display.
    void Press(Engine::Vec2 rCanvas) {
        Input()->Push({Engine::InputEventType::PointerDown, Engine::InputModule::kMouseFingerId, Pixels(rCanvas), {}});
    }
    void Release(Engine::Vec2 rCanvas) {
        Input()->Push({Engine::InputEventType::PointerUp, Engine::InputModule::kMouseFingerId, Pixels(rCanvas), {}});
    }
    Engine::Vec2 Pixels(Engine::Vec2 rCanvas) const { return rCanvas * world.GetDisplay().CanvasScale(); }
    // The canvas point of the centre of the gaming screen's buff button on show (the largest).
    Engine::Vec2 ShownBuffButton() const {
        Engine::SceneObject* buff = Find("GamingPanel", "Buff");
        if (!buff) return {-1, -1};
        Engine::Transform* best = nullptr;
        for (Engine::Transform* child : buff->GetTransform()->Children())
            if (!best || child->GetLocalScale().x > best->GetLocalScale().x) best = child;
        return best ? CentreOf("GamingPanel", "Buff/" + best->GetObject()->GetName()) : Engine::Vec2{-1, -1};
    }
    // The canvas point of the centre of the object at rPath under the open view of rTable.
    Engine::Vec2 CentreOf(const std::string& rTable, const std::string& rPath) const;
    Engine::SceneObject* Find(const std::string& rTable, const std::string& rPath) const;
};

inline Engine::SceneObject* ScreenRun::Find(const std::string& rTable, const std::string& rPath) const {
    auto* c = UI::Scripts::UIManager::Instance();
    if (!c) return nullptr;
    for (auto& v : c->GetViewPool())
        if (auto* view = v.Get(); view && view->VIEWTABLE == rTable && !view->GetObject()->IsDestroyRequested())
            return rPath.empty() ? view->GetObject() : view->GetObject()->Find(rPath);
    return nullptr;
}

inline Engine::Vec2 ScreenRun::CentreOf(const std::string& rTable, const std::string& rPath) const {
    Engine::SceneObject* o = Find(rTable, rPath);
    if (!o) return {-1, -1};
    Engine::UIRect r = o->GetComponent<Engine::RectTransform>()->GetCanvasRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

inline std::string TextAt(const ScreenRun& rRun, const std::string& rTable, const std::string& rPath) {
    Engine::SceneObject* o = rRun.Find(rTable, rPath);
    auto* t = o ? o->GetComponent<Engine::Text>() : nullptr;
    return t ? t->GetText() : "<no text at " + rPath + ">";
}

// The game's assets copied into rFolder (as rFolder/assets) less the files rMissing names, for a
// run to read in their place; returns the copy.
inline std::filesystem::path CopyOfGameAssets(const TestSupport::TempFolder& rFolder,
                                              const std::vector<std::string>& rMissing = {}) {
    const std::filesystem::path root = rFolder.Path() / "assets";
    std::filesystem::copy(CO_GAME_ASSETS, root, std::filesystem::copy_options::recursive);
    for (const std::string& m : rMissing) std::filesystem::remove(root / m);
    return root;
}

}  // namespace ScreenTest
