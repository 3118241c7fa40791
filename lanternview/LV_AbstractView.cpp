/*
 * Gives a view its link to the controller and its way of closing. CloseView runs the view's own
 * OnCloseView, then asks _closeHook whether to finish at once; _directClose either destroys a
 * one-time view or hides it for reuse. Events and the opening of other views are passed to the
 * controller and come to nothing without one.
 */
#include "lanternview/LV_AbstractView.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "lanternview/LV_Controller.h"

namespace LanternView {

void LV_AbstractView::SetViewManager(LV_Controller* rViewManager) {
    // The first controller stays: a later call is ignored as long as GetViewManager still finds
    // one.
    if (GetViewManager() || !rViewManager) return;
    viewManager = rViewManager->SelfReference();
}

void LV_AbstractView::SendEvent(int32_t rCode, std::vector<std::any> rValue) {
    LV_Controller* c = GetViewManager();
    if (!c || !c->EventManager) return;
    c->EventManager->SendEvent(rCode, std::move(rValue));
}

void LV_AbstractView::CloseView() {
    if (!isOpen) {
        Engine::Log::Info(VIEWTABLE + " view is Closed");
        return;
    }
    // Cleared before the hook runs, so a CloseView made from inside OnCloseView stops at the check
    // above instead of recursing.
    isOpen = false;
    OnCloseView();
    // When the hook returns false the view stays active, though already marked closed, until
    // _directClose is called.
    if (_closeHook()) _directClose();
}

void LV_AbstractView::_directClose() {
    Engine::SceneObject* o = GetObject();
    if (isOnce) {
        if (LV_Controller* c = GetViewManager()) {
            // Closed during its first opening, the view is not pooled yet: looked up by its hash it
            // would stay on screen, closed, for good.
            if (c->IsPooled(this))
                c->DestroyViewAtHash(o->GetInstanceID());
            else
                c->DestroyUnpooledView(this);
        } else {
            // The controller is gone: nobody else will ever destroy this copy.
            GetWorld()->Destroy(o);
        }
        return;
    }
    o->SetActive(false);
    GetTransform()->SetAsFirstSibling();
}

LV_AbstractView* LV_AbstractView::OpenView(const std::string& rViewTable, bool rIsCloseThis, bool rIsSinge,
                                           std::vector<LV_ViewData> rValues) {
    LV_Controller* c = GetViewManager();
    if (!c) return nullptr;
    // The controller was fetched first because closing a one-time view can destroy it; after this
    // line only the local pointer and the arguments are used.
    if (rIsCloseThis) CloseView();
    return c->OpenView(rViewTable, 0, rIsSinge, std::move(rValues));
}

LV_AbstractView* LV_AbstractView::OpenView(const std::string& rViewTable, bool rIsCloseThis,
                                           std::vector<LV_ViewData> rValues) {
    return OpenView(rViewTable, rIsCloseThis, true, std::move(rValues));
}

LV_AbstractView* LV_AbstractView::OpenView(const std::string& rViewTable, std::vector<LV_ViewData> rValues) {
    LV_Controller* c = GetViewManager();
    if (!c) return nullptr;
    return c->OpenView(rViewTable, 0, true, std::move(rValues));
}

void LV_AbstractView::OnDestroyed() { OnDestroyView(); }

}  // namespace LanternView
