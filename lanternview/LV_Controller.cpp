/*
 * Turns table names into views under the UI root and keeps them in a pool. An opening first looks
 * in the pool for a view it can reuse and spawns a new one only when that search fails; both ways
 * then mark the view open, activate it, place it among its siblings and call its open hook, in
 * that order. Closing is handed to the view's own CloseView, while the destroy methods act on the
 * scene object directly or set the once flag first. Pool entries are engine references that can
 * read as null, so a walk tests an entry before using it.
 */
#include "lanternview/LV_Controller.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace LanternView {

using Engine::Log;

std::unique_ptr<LV_Controller> LV_Controller::InstantiateViewManager(LV_IViewConfigPtr rGameViewConfig,
                                                                     Engine::Transform* rParent) {
    return std::make_unique<LV_Controller>(std::move(rGameViewConfig), rParent);
}

// The deleter does nothing, so mSelf never frees the controller; it only gives views something to
// hold weakly. It is set before Init runs because Init can already create views, and those are
// handed this controller.
LV_Controller::LV_Controller(LV_IViewConfigPtr rGameViewConfig, Engine::Transform* rParent)
    : mSelf(this, [](LV_Controller*) {}) {
    Init(std::move(rGameViewConfig), rParent);
}

LV_Controller::~LV_Controller() = default;

void LV_Controller::Init(LV_IViewConfigPtr rGameViewConfig, Engine::Transform* rParent) {
    // The root and the bus must be in place before ResetConfig, which may create cached views and
    // open the default one within this same call.
    UIparent = rParent;
    EventManager = std::make_shared<LV_UIEventManager>();
    ViewPool.clear();
    ResetConfig(std::move(rGameViewConfig));
}

void LV_Controller::ResetConfig(LV_IViewConfigPtr rViewConfig) {
    if (!rViewConfig) {
        Log::Error("LanternView Init error, Config is Null");
        return;
    }
    // The old views go while their configuration is still undisposed. The new configuration is
    // then stored before anything is created, because CreateView reads Config.
    ClearAll();
    if (Config) Config->OnDispose();
    Config = std::move(rViewConfig);
    Config->OnInit();
    // Caching comes before the default opening, so a default table that is also a cache table is
    // opened by reusing its hidden view instead of spawning a second one.
    CacheView(Config->GetCacheTables());
    std::optional<std::string> table = Config->GetDefaultViewTable();
    if (table && !table->empty()) OpenView(*table, 0, true, {});
}

LV_AbstractView* LV_Controller::CreateView(const std::string& rTable) {
    if (!Config) return nullptr;
    LV_IViewInfoPtr info = Config->OnAddView(rTable);
    LV_ViewTemplatePtr view = info ? info->GetView() : nullptr;
    Engine::Transform* parent = UIparent.Get();
    if (!view || !parent) {
        Log::Error("[LanternView] cannot create view " + rTable +
                   (parent ? ": the configuration gives no template" : ": the UI root is gone"));
        return nullptr;
    }
    LV_AbstractView* copy = view->Spawn(*parent);
    if (!copy) {
        Log::Error("[LanternView] cannot create view " + rTable + ": the template's root has no view component");
        return nullptr;
    }
    // Table, once flag and controller are all set before OnInitView, so that hook can already rely
    // on them.
    copy->VIEWTABLE = rTable;
    // A second live copy of a table is always a once-view, so reuse never finds two hidden copies.
    copy->isOnce = info->IsOnce() ? true : ContainsKeyView(rTable);
    copy->SetViewManager(this);
    copy->isOpen = false;
    copy->OnInitView();
    return copy;
}

// Hidden and shown views count alike; entries whose view is gone do not.
bool LV_Controller::ContainsKeyView(const std::string& rTable) const {
    for (auto& v : ViewPool)
        if (LV_AbstractView* view = v.Get(); view && view->VIEWTABLE == rTable) return true;
    return false;
}

// With a shown view of a table at 0 and a hidden one at 1, rIsSinge gives 0, while without it
// rObjectType false gives 1 and true gives 0.
int LV_Controller::getViewIndex(const std::string& rTable, bool rIsSinge, bool rObjectType) const {
    for (size_t i = 0; i < ViewPool.size(); ++i) {
        LV_AbstractView* view = ViewPool[i].Get();
        if (!view || view->VIEWTABLE != rTable) continue;
        if (rIsSinge) return int(i);
        if (view->GetObject()->IsActiveSelf() == rObjectType) return int(i);
    }
    return -1;
}

LV_AbstractView* LV_Controller::OpenView(const std::string& rTable, int32_t rSortingLayer, bool rIsSinge,
                                         std::vector<LV_ViewData> rValues) {
    // With rIsSinge even a shown view is taken, and it gets OnOpenView again without a closing in
    // between. Without it only a hidden view will do, so a table whose views are all shown gets
    // another copy.
    int index = getViewIndex(rTable, rIsSinge, false);
    if (index == -1) {
        // An unknown table leaves here without calling OnOpenFailed; only a failed creation
        // reaches that callback.
        if (!Config || !Config->ContainsKey(rTable)) {
            Log::InfoFormat("<color=yellow>{0}</color>", "LV_Controller : 打开view失败，未找到指定table --- " + rTable);
            return nullptr;
        }
        LV_AbstractView* view = CreateView(rTable);
        if (!view) {
            if (OnOpenFailed) OnOpenFailed(rTable);
            return nullptr;
        }
        // OnOpenView may end the view's life. The reference then reads as null, which the raw
        // pointer could not show.
        Engine::Ref<LV_AbstractView> keep = view;
        view->isOpen = true;
        view->GetObject()->SetActive(true);
        SetSortOrder(view, rSortingLayer);
        view->OnOpenView(rValues);
        // Only now does the view enter the pool: lookups from inside its OnOpenView do not find it.
        // A once-view that closed itself meanwhile is already on its way out and stays out.
        if (!keep) return nullptr;
        if (!view->GetObject()->IsDestroyRequested()) ViewPool.push_back(keep);
        return view;
    }
    // No null test is needed: getViewIndex skips dead entries and nothing has run since.
    LV_AbstractView* view = ViewPool[size_t(index)].Get();
    view->isOpen = true;
    view->GetObject()->SetActive(true);
    SetSortOrder(view, rSortingLayer);
    view->OnOpenView(rValues);
    return view;
}

LV_AbstractView* LV_Controller::OpenView(const std::string& rTable, bool rIsSinge, std::vector<LV_ViewData> rValues) {
    return OpenView(rTable, 0, rIsSinge, std::move(rValues));
}

LV_AbstractView* LV_Controller::OpenView(const std::string& rTable, std::vector<LV_ViewData> rValues) {
    return OpenView(rTable, 0, true, std::move(rValues));
}

void LV_Controller::SetSortOrder(LV_AbstractView* rView, int32_t rSortingLayer) {
    // Stored before the root is looked up, so GetSortOrder is right even when there is no root to
    // sort under.
    rView->SortOrder = rSortingLayer;
    Engine::Transform* t = rView->GetTransform();
    // Starting on top, a view of order 5 over siblings 0, 5, 10 passes the 10 and stops at the
    // equal 5, giving 0, 5, new 5, 10. Among equals the latest opened is therefore drawn above.
    t->SetAsLastSibling();
    Engine::Transform* root = UIparent.Get();
    if (!root) return;
    // Insertion from the top: the view moves down past every shown view with a higher sort order.
    for (int i = root->GetChildCount() - 2; i >= 0; --i) {
        Engine::Transform* child = root->GetChild(i);
        auto* other = child->GetObject()->GetComponent<LV_AbstractView>();
        // Hidden views and children without a view component are stepped over; they neither stop
        // the walk nor move the view.
        if (!other || !child->GetObject()->IsActiveSelf()) continue;
        if (rView->SortOrder >= other->SortOrder) break;
        t->SetSiblingIndex(child->GetSiblingIndex());
    }
}

LV_AbstractView* LV_Controller::OpenViewAndCloseOther(const std::string& rTable, bool rIsSinge,
                                                      std::vector<LV_ViewData> rValues) {
    if (rTable.empty()) return nullptr;
    CloseAllView();
    return OpenView(rTable, 0, rIsSinge, std::move(rValues));
}

// Tables the configuration does not know are skipped without a message. The single-table overload
// makes no such check.
void LV_Controller::CacheView(const std::vector<std::string>& rTables) {
    for (const std::string& table : rTables)
        if (Config && Config->ContainsKey(table)) CacheView(table);
}

void LV_Controller::CacheView(const std::string& rTable) {
    LV_AbstractView* view = CreateView(rTable);
    if (!view) return;
    // A cached view has had OnInitView but not OnOpenView. It enters the pool inactive, which is
    // how a later search for a hidden view finds it.
    view->GetObject()->SetActive(false);
    ViewPool.emplace_back(view);
}

void LV_Controller::CloseView(const std::string& rTable) {
    int index = getViewIndex(rTable, false, true);
    if (index == -1) return;
    ViewPool[size_t(index)]->CloseView();
}

void LV_Controller::CloseTableViews(const std::string& rTable) {
    if (rTable.empty()) return;
    // Closing can change the pool, so the references are copied first, and each is tested again in
    // case an earlier closing destroyed its view.
    std::vector<Engine::Ref<LV_AbstractView>> present;
    for (auto& v : ViewPool)
        if (v && v->VIEWTABLE == rTable) present.push_back(v);
    for (auto& v : present)
        if (LV_AbstractView* view = v.Get()) view->CloseView();
}

void LV_Controller::CloseAllView() {
    // From the end: a closing once-view leaves the pool during the walk.
    for (int i = int(ViewPool.size()) - 1; i >= 0; --i) {
        // One closing may remove several entries. If a pool of 5 drops to 2 at i = 4, positions 3
        // and 2 are skipped and the walk goes on at 1.
        if (i >= int(ViewPool.size())) continue;
        LV_AbstractView* view = ViewPool[size_t(i)].Get();
        if (view && view->isOpen) view->CloseView();
    }
}

void LV_Controller::DestroyView(const std::string& rTable) {
    int index = getViewIndex(rTable, false, true);
    if (index == -1) return;
    LV_AbstractView* view = ViewPool[size_t(index)].Get();
    view->isOnce = true;
    view->CloseView();
}

void LV_Controller::DestroyViewAtHash(int rHash) {
    for (size_t i = 0; i < ViewPool.size(); ++i) {
        LV_AbstractView* view = ViewPool[i].Get();
        if (!view || view->GetObject()->GetInstanceID() != rHash) continue;
        // The name is copied before Destroy, so telling the configuration does not depend on the
        // view. CloseView is not involved here, and hidden views match as well.
        std::string table = view->VIEWTABLE;
        view->GetWorld()->Destroy(view->GetObject());
        if (Config) Config->OnRemoveView(table);
        // Erasing shifts the later positions, so the walk must end here.
        ViewPool.erase(ViewPool.begin() + long(i));
        return;
    }
}

bool LV_Controller::IsPooled(const LV_AbstractView* rView) const {
    for (auto& v : ViewPool)
        if (v.Get() == rView) return true;
    return false;
}

// The same steps as for a pooled view, without the erase, since there is no pool entry to remove.
void LV_Controller::DestroyUnpooledView(LV_AbstractView* rView) {
    std::string table = rView->VIEWTABLE;
    rView->GetWorld()->Destroy(rView->GetObject());
    if (Config) Config->OnRemoveView(table);
}

// Destroys the scene objects without going through CloseView.
void LV_Controller::ClearAll() {
    for (auto& v : ViewPool)
        if (LV_AbstractView* view = v.Get()) view->GetWorld()->Destroy(view->GetObject());
    ViewPool.clear();
}

void LV_Controller::Dispose() {
    if (Config) Config->OnDispose();
}

}  // namespace LanternView
