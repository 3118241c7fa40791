// LV_Controller: the view controller, the single entry point through which game code opens, closes
// and finds views by table name. It creates views from templates through its configuration, keeps
// every live view in its view pool (a list in the order views entered it; lookups by table take
// the oldest live view of that table), and orders views among the UI root's children by sort order
// (later children are drawn above). It owns one view event bus.
//
// The controller lives as long as its owner keeps it (the game: UIManager). Views keep a weak
// reference to it, so views of a dropped controller see none instead of a dangling pointer.
// Depends on: engine/core.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "lanternview/LV_AbstractView.h"
#include "lanternview/LV_IViewConfig.h"
#include "lanternview/LV_ModuleConnector.h"
#include "lanternview/LV_UIEventManager.h"
#include "lanternview/LV_ViewData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace LanternView {

class LV_Controller {
public:
    // A new controller over rGameViewConfig with views spawned under rParent (Init is run).
    static std::unique_ptr<LV_Controller> InstantiateViewManager(LV_IViewConfigPtr rGameViewConfig,
                                                                 Engine::Transform* rParent);
    LV_Controller(LV_IViewConfigPtr rGameViewConfig, Engine::Transform* rParent);
    ~LV_Controller();
    LV_Controller(const LV_Controller&) = delete;
    LV_Controller& operator=(const LV_Controller&) = delete;

    // The UI root: every view is spawned as its child.
    Engine::Ref<Engine::Transform> UIparent;
    // The controller's view event bus, made by Init.
    std::shared_ptr<LV_UIEventManager> EventManager;
    // Called when OpenView cannot make a view of a table the configuration knows (its template
    // missing or broken), after that error line: the owner's way back to a screen it can show.
    std::function<void(const std::string& rTable)> OnOpenFailed;

    void Init(LV_IViewConfigPtr rGameViewConfig, Engine::Transform* rParent);
    // Replaces the configuration: every view is destroyed, the old configuration disposed, the new
    // one initialised, its cache tables created and its default table opened. None is refused.
    void ResetConfig(LV_IViewConfigPtr rViewConfig);
    // A new, closed view of a table; not put into the pool. nullptr when it cannot be made.
    LV_AbstractView* CreateView(const std::string& rTable);
    bool ContainsKeyView(const std::string& rTable) const;
    // The pool position of the first view of rTable (any state with rIsSinge; otherwise the first
    // whose own active flag equals rObjectType), or -1.
    int getViewIndex(const std::string& rTable, bool rIsSinge = false, bool rObjectType = false) const;

    // Opens a view of rTable (reusing one when it can) with sort order rSortingLayer; nullptr when
    // the configuration does not know the table. Transient: do not store the pointer.
    LV_AbstractView* OpenView(const std::string& rTable, int32_t rSortingLayer, bool rIsSinge = true,
                              std::vector<LV_ViewData> rValues = {});
    LV_AbstractView* OpenView(const std::string& rTable, bool rIsSinge, std::vector<LV_ViewData> rValues = {});
    LV_AbstractView* OpenView(const std::string& rTable, std::vector<LV_ViewData> rValues = {});
    void SetSortOrder(LV_AbstractView* rView, int32_t rSortingLayer);
    // Closes every open view, then opens rTable. An empty table name stands for none: nothing happens.
    LV_AbstractView* OpenViewAndCloseOther(const std::string& rTable, bool rIsSinge = true,
                                           std::vector<LV_ViewData> rValues = {});
    void CacheView(const std::vector<std::string>& rTables);
    void CacheView(const std::string& rTable);
    // Closes the first shown view of rTable.
    void CloseView(const std::string& rTable);
    // Calls CloseView on every pooled view of rTable present when the call starts. Empty: none.
    void CloseTableViews(const std::string& rTable);
    void CloseAllView();
    // Makes the first shown view of rTable a once-view and closes it.
    void DestroyView(const std::string& rTable);
    // rHash: the instance id of a view's scene object.
    void DestroyViewAtHash(int rHash);
    // Whether rView is in the pool (a view is not during its first opening).
    bool IsPooled(const LV_AbstractView* rView) const;
    // A once-view that closed itself before it entered the pool: destroyed like a pooled one.
    void DestroyUnpooledView(LV_AbstractView* rView);
    // Destroys every pooled view; the configuration is not told.
    void ClearAll();
    void Dispose();

    // The first pooled view of rTable as T; nullptr when there is none or it is not a T.
    template <class T>
    T* GetView(const std::string& rTable) const {
        if (!ContainsKeyView(rTable)) return nullptr;
        for (auto& v : ViewPool)
            if (LV_AbstractView* view = v.Get(); view && view->VIEWTABLE == rTable) return dynamic_cast<T*>(view);
        return nullptr;
    }
    // The module of exact type T of the first view of rTable.
    template <class T>
    T* GetViewModule(const std::string& rTable) const {
        LV_ModuleConnector* c = GetView<LV_ModuleConnector>(rTable);
        return c ? c->GetViewModule<T>() : nullptr;
    }

    // For tests and tools: the pool in its order and the configuration. Transient.
    const std::vector<Engine::Ref<LV_AbstractView>>& GetViewPool() const { return ViewPool; }
    LV_IViewConfig* GetConfig() const { return Config.get(); }

    // What views keep of their controller.
    std::weak_ptr<LV_Controller> SelfReference() const { return mSelf; }

private:
    LV_IViewConfigPtr Config;
    std::vector<Engine::Ref<LV_AbstractView>> ViewPool;
    // Owns nothing: it only lets views notice that the controller is gone.
    std::shared_ptr<LV_Controller> mSelf;
};

}  // namespace LanternView
