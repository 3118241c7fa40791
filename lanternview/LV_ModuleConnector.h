// LV_ModuleConnector: the view that turns the view life cycle into calls on its modules (the
// LV_AbstractModule components on its own object), in priority order, and lets a module hold the
// open or close sequence (Await) until it invokes the continuation it was given. Before a module's
// first call it binds the module's declared fields and handlers (BindUIPath, BindUIButton,
// BindUIEvent) through describe. Depends on: engine/core, engine/ui.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "lanternview/LV_AbstractModule.h"
#include "lanternview/LV_AbstractView.h"
#include "lanternview/LV_EventHandler.h"

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace LanternView {

// What _getComponent found: the scene object itself or one of its components.
struct LV_BoundTarget {
    Engine::SceneObject* object = nullptr;
    Engine::Component* component = nullptr;
    explicit operator bool() const { return object || component; }
};

class LV_ModuleConnector : public LV_AbstractView {
public:
    enum class RunType : int32_t { OnInit = 0, OnOpen = 1, OnClose = 2 };

    void OnInitView() override;
    void OnOpenView(const std::vector<LV_ViewData>& rValues) override;
    void OnCloseView() override;
    void OnDestroyView() override;
    // The connector finishes closing itself once every module has closed.
    bool _closeHook() override { return false; }

    // The first module whose class is exactly T (a subclass does not match); nullptr when none.
    template <class T>
    T* GetViewModule() const {
        const std::string& name = Engine::TypeOf<T>().fullName;
        for (auto& m : Modules())
            if (LV_AbstractModule* p = m.Get(); p && p->GetType().fullName == name) return static_cast<T*>(p);
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetViewModuleList() const {
        std::vector<T*> out;
        const std::string& name = Engine::TypeOf<T>().fullName;
        for (auto& m : Modules())
            if (LV_AbstractModule* p = m.Get(); p && p->GetType().fullName == name) out.push_back(static_cast<T*>(p));
        return out;
    }
    // The modules in run order (empty before the first initialisation). Transient.
    const std::vector<Engine::Ref<LV_AbstractModule>>& Modules() const;

    // Runs (or goes on with) the open sequence.
    void OnOpenModel();
    // Holds the running sequence; invoking the returned callback later resumes whatever sequence
    // is held at that moment (nothing when none is).
    std::function<void()> Await();
    void Continue();
    bool IsAwaiting() const { return isAwait; }

    void _initUIPath(LV_AbstractModule& rUiModule);
    LV_BoundTarget _getComponent(Engine::SceneObject* rTargetObj, const Engine::TypeInfo& rComponentType);
    void _initUIEvent(LV_AbstractModule& rUiModule, const std::vector<Engine::MethodInfo>& rMethods);
    void _initUIButton(LV_AbstractModule& rUiModule, const std::vector<Engine::MethodInfo>& rMethods);
    void addEvent(int32_t rCode, LV_EventHandler rAction);
    // Takes every handler recorded by addEvent off the controller's bus.
    void removeEvent();

    template <class V>
    static void Describe(V& v) {
        LV_AbstractView::Describe(v);
    }

private:
    bool StoreTarget(const Engine::TypeInfo& rFieldType, void* rField, const LV_BoundTarget& rTarget);

    std::optional<std::vector<Engine::Ref<LV_AbstractModule>>> gameViewAbstractModules;
    std::unordered_map<int32_t, std::vector<LV_EventHandler>> eventDict;
    RunType awaitType = RunType::OnInit;
    int32_t awaitCount = 0;
    bool isAwait = false;
    LV_ViewDataMap values;
};

}  // namespace LanternView
