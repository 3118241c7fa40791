// StoreScrollPage: the store's skin grid ("UIPrefabs/StoreScrollPage"): a horizontal row (`group`)
// of sub pages of six items (three columns, two rows) in a scroll view, flipped one sub page per
// drag, with a row of indicator points; and the random unlock, a highlight that hops over the
// locked items of the sub page on show, slowing down, and stops on the winner.
//
// The page template's root carries the scroll view and this component, so a drag anywhere on the
// grid reaches both. Page arithmetic: sub page k sits at normalised position k / (count - 1)
// exactly when the viewport is one sub page plus the group's left padding wide and the padding
// equals the group's spacing (see tools/store_templates.py).
//
// The random unlock decides its winner when it starts and stores the unlock, the selection and the
// charge together (one transaction) before the animation: leaving mid-run loses nothing.
// Depends on: engine/ui, engine/assets, engine/prefs, GameData, StoreUiItem.
#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/store/SkinUiData.h"
#include "game/store/StoreUiItem.h"

#include <functional>
#include <memory>
#include <vector>

class StoreScrollPage : public Engine::Behaviour, public Engine::IBeginDragHandler, public Engine::IEndDragHandler {
public:
    static constexpr int kItemsPerSubPage = 6;
    static constexpr float kEasing = 0.3f;      // share of the way to targetPos closed per frame
    static constexpr float kSingleWait = 0.4f;  // seconds before a lone locked item unlocks
    static constexpr const char* kItemPath = "UIPrefabs/StoreRandomUnlockUiItem";
    static constexpr const char* kSubPagePath = "UIPrefabs/StoreSubPage";
    static constexpr const char* kPointPath = "UIPrefabs/ShopPoint";

    // Builds the sub pages, the items and the points for rDatas (in list order).
    void Init(const std::vector<std::shared_ptr<SkinUiData>>& rDatas);
    int GetCurrentPageIndex() const { return perIndex; }
    bool CanControl() const { return !inRandom; }
    // Locked items on the sub page on show.
    int GetCurPageLockAmount() const;
    // Starts a random unlock over the locked items of the sub page on show: draws the hops and
    // the winner, stores the winner unlocked and selected together with the money less rPrice
    // (one transaction), then runs the animation. False, and nothing stored, when the sub page
    // has no locked item or the store refuses the write.
    bool OnRandomBtnClick(int rPrice);
    // Moves the selection mark to rItem (none before is fine). Stores nothing.
    void SetUiItemSelect(StoreUiItem* rItem);
    void UpdateProgressNewUnlock() {}

    void OnBeginDrag(const Engine::PointerEventData& rData) override;
    void OnEndDrag(const Engine::PointerEventData& rData) override;
    void OnUpdate() override;

    // Called after the sub page on show changed and after a random unlock ended (the store
    // refreshes its buttons).
    std::function<void()> onChanged;

    // The number of hops of a random unlock over rLocked locked items (one draw from
    // Engine::Random for two or more): 1 for one item, else (8 - n) * n plus 0..n-1, so the
    // highlight goes round about eight - n times. The winner is the item of hop R - 1.
    static int DrawHops(int rLocked);

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("group", &StoreScrollPage::group);
        v.Field("scroll", &StoreScrollPage::scroll);
        v.Field("pointsParent", &StoreScrollPage::pointsParent);
    }

private:
    void InitPoints();
    void SetPointColor();
    float GetNeighbor(int rIndex) const { return per * float(rIndex); }
    std::vector<StoreUiItem*> CurrentLockedItems() const;
    Engine::Routine YieldSetSelectUi(std::vector<Engine::Ref<StoreUiItem>> rLockItems, int rHops);
    void SetUiItemUnlock(StoreUiItem* rItem) { rItem->SetUnlock(); }

    Engine::Ref<Engine::HorizontalLayoutGroup> group;
    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<Engine::Transform> pointsParent;
    std::shared_ptr<const Engine::Template> uiItemPrefab;
    std::shared_ptr<const Engine::Template> storeSubPagePrefab;
    float pageWidth = 0;
    bool inDrag = false;
    int subPageCount = 0;
    float per = 0;
    float targetPos = 0;
    Engine::Vec2 startTouchPos{0, 0};
    Engine::Vec2 endTouchPos{0, 0};
    Engine::Vec2 offPos{0, 0};
    int perIndex = 0;
    int maxPerIndex = 0;
    bool inRandom = false;
    std::shared_ptr<const Engine::Template> pointPrefab;
    std::vector<Engine::Ref<StoreUiItem>> storeUiItems;
    Engine::Ref<StoreUiItem> selectUiItem;
};
