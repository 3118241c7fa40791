// LV_AbstractView: the base of a view, the component on the root of a screen copied from a view
// template under the UI root. The controller that created it opens, closes, hides, reuses and
// destroys it; a subclass fills in the hooks. Depends on: engine/core.
#pragma once

#include "engine/core/Component.h"
#include "lanternview/LV_ViewData.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace LanternView {

class LV_Controller;

class LV_AbstractView : public Engine::Behaviour {
public:
    // Set by the controller when it creates the view; what a template says does not matter.
    std::string VIEWTABLE;
    // True between an opening and the start of the next closing.
    bool isOpen = false;
    // Destroyed on closing instead of hidden for reuse.
    bool isOnce = false;

    // The sort order given at the last opening; 0 until the first.
    int32_t GetSortOrder() const { return SortOrder; }

    // Hooks, in the order a view meets them.
    virtual void OnInitView() {}                                                         // once, right after creation
    virtual void OnOpenView(const std::vector<LV_ViewData>& rValues) { (void)rValues; }  // every opening
    virtual void OnCloseView() {}                                                        // every closing
    virtual void OnDestroyView() {}  // when the scene object is destroyed
    // True: the closing is finished at once. False: the subclass calls _directClose() when ready.
    virtual bool _closeHook() { return true; }

    // Sets the owning controller only while the view has none.
    void SetViewManager(LV_Controller* rViewManager);
    // The owning controller; nullptr when none (or when it is gone). Transient: do not store.
    LV_Controller* GetViewManager() const { return viewManager.lock().get(); }
    // Sends on the owning controller's event bus.
    void SendEvent(int32_t rCode, std::vector<std::any> rValue = {});
    // Closes the view: hidden for reuse, or destroyed when it is a once-view.
    void CloseView();
    // The final step of closing.
    void _directClose();
    // Opens another view through the owning controller, after closing this one if asked.
    LV_AbstractView* OpenView(const std::string& rViewTable, bool rIsCloseThis = false, bool rIsSinge = true,
                              std::vector<LV_ViewData> rValues = {});
    LV_AbstractView* OpenView(const std::string& rViewTable, bool rIsCloseThis, std::vector<LV_ViewData> rValues);
    LV_AbstractView* OpenView(const std::string& rViewTable, std::vector<LV_ViewData> rValues);

    void OnDestroyed() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
    }

protected:
    // The controller that owns the view. A weak reference: a controller that its owner dropped
    // reads as none here instead of dangling.
    std::weak_ptr<LV_Controller> viewManager;

private:
    friend class LV_Controller;
    int32_t SortOrder = 0;
};

}  // namespace LanternView
