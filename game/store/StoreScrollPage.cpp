/*
 * Lays the skins out as cards on sub pages of six, flips between the sub pages by drag and runs
 * the random unlock. Init builds cards and points and fixes the scroll stops; the end of a drag
 * changes perIndex and targetPos, and OnUpdate then eases the scroll view towards that target.
 * perIndex also decides which cards a random unlock draws from. While inRandom is set, drags do
 * not flip the page and a second unlock is refused; the highlight routine clears it when it ends.
 */
#include "game/store/StoreScrollPage.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "game/core/GameData.h"

#include <algorithm>
#include <cmath>

using Engine::Ref;
using GameCore::Data::GameData;

void StoreScrollPage::Init(const std::vector<std::shared_ptr<SkinUiData>>& rDatas) {
    const int n = int(rDatas.size());
    // There is one slot per skin from the start, so a slot's index is its skin's place in rDatas.
    // Slots left empty when the loop below stops early are skipped by CurrentLockedItems.
    storeUiItems.assign(size_t(n), {});
    uiItemPrefab = Engine::Resources::Load<Engine::Template>(kItemPath);
    storeSubPagePrefab = Engine::Resources::Load<Engine::Template>(kSubPagePath);
    Engine::HorizontalLayoutGroup* row = group.Get();
    if (!row) {
        Engine::Log::Error("StoreScrollPage: the page has no group to hold its sub pages; it stays empty");
        return;
    }
    Engine::Transform* rowTransform = row->GetTransform();
    // A missing template has had its error line from the loader; the page then simply has no items.
    if (uiItemPrefab && storeSubPagePrefab) {
        for (int i = 0; i < n; ++i) {
            // A sub page is added before cards 0, 6, 12 and so on, so 14 skins make three, the
            // last with two cards. The newest sub page is the row's last child, which is where the
            // card goes.
            if (i % kItemsPerSubPage == 0) Engine::Instantiate(storeSubPagePrefab, rowTransform);
            Engine::Transform* subPage = rowTransform->GetChild(rowTransform->GetChildCount() - 1);
            Engine::SceneObject* copy = Engine::Instantiate(uiItemPrefab, subPage);
            StoreUiItem* item = copy ? copy->GetComponent<StoreUiItem>() : nullptr;
            if (!item) {
                Engine::Log::ErrorFormat("StoreScrollPage: '{}' has no StoreUiItem on its root", kItemPath);
                break;
            }
            storeUiItems[size_t(i)] = item->Init(rDatas[size_t(i)], this);
            if (rDatas[size_t(i)]->IsSelect()) selectUiItem = item;
        }
    }
    subPageCount = rowTransform->GetChildCount();

    // One sub page's grid is exactly three cells and the two gaps between them wide.
    float subWidth = 0;
    if (storeSubPagePrefab)
        if (auto* grid = storeSubPagePrefab->Root()->GetComponent<Engine::GridLayoutGroup>())
            subWidth = grid->spacing.x * 2 + grid->cellSize.x * 3;
    pageWidth =
        row->spacing * float(std::max(subPageCount - 1, 0)) + subWidth * float(subPageCount) + row->padding.left;
    if (auto* rect = row->GetObject()->GetComponent<Engine::RectTransform>()) rect->sizeDelta.x = pageWidth;

    InitPoints();
    SetPointColor();
}

void StoreScrollPage::InitPoints() {
    pointPrefab = Engine::Resources::Load<Engine::Template>(kPointPath);
    // Three sub pages give 0.5, hence stops at 0, 0.5 and 1. One or none gives 0, which avoids
    // dividing by zero.
    per = subPageCount <= 1 ? 0.f : 1.f / float(subPageCount - 1);
    maxPerIndex = subPageCount;
    Engine::Transform* points = pointsParent.Get();
    if (!points) return;
    if (points->GetChildCount() > subPageCount) {
        for (int k = subPageCount; k < points->GetChildCount(); ++k) points->GetChild(k)->GetObject()->SetActive(false);
        return;
    }
    if (!pointPrefab) return;  // the loader has said why; the page works without its points
    // A failed copy adds no child, so without the break the loop would not end.
    while (points->GetChildCount() < maxPerIndex)
        if (!Engine::Instantiate(pointPrefab, points)) break;
}

void StoreScrollPage::SetPointColor() {
    Engine::Transform* points = pointsParent.Get();
    if (!points) return;
    // The overlay is switched off on the current sub page's point and on for the others.
    for (int k = 0; k < maxPerIndex && k < points->GetChildCount(); ++k)
        if (Engine::Transform* overlay = points->GetChild(k)->GetChild(0))
            overlay->GetObject()->SetActive(k != perIndex);
}

void StoreScrollPage::OnBeginDrag(const Engine::PointerEventData& rData) {
    if (inRandom) return;
    inDrag = true;
    startTouchPos = rData.position;
}

void StoreScrollPage::OnEndDrag(const Engine::PointerEventData& rData) {
    // A drag that began during a run and ends after it must not leave the page following the
    // finger: the easing resumes whatever happened.
    inDrag = false;
    // The run took its cards from this sub page, so a drag ending now must not change perIndex.
    if (inRandom) return;
    endTouchPos = rData.position;
    offPos = endTouchPos - startTouchPos;
    const int before = perIndex;
    // A finger moving right goes back one sub page and one moving left goes on one, however short
    // the drag; the first and last sub pages hold.
    if (offPos.x > 0 && perIndex > 0)
        --perIndex;
    else if (offPos.x < 0 && perIndex < maxPerIndex - 1)
        ++perIndex;
    SetPointColor();
    targetPos = GetNeighbor(perIndex);
    if (perIndex != before && onChanged) onChanged();
}

void StoreScrollPage::OnUpdate() {
    if (inDrag) return;
    Engine::ScrollRect* view = scroll.Get();
    if (!view || view->IsDragging()) return;
    const float now = view->GetHorizontalNormalizedPosition();
    if (now == targetPos) return;
    // From 0 towards 1 the position runs 0.3, 0.51, 0.657: the step shrinks with the distance left
    // and is taken per frame, not per second.
    float next = now + (targetPos - now) * kEasing;
    // The last thousandth of the way is taken at once, so the page comes to rest exactly.
    if (std::abs(targetPos - next) < 1e-3f) next = targetPos;
    view->SetHorizontalNormalizedPosition(next);
}

std::vector<StoreUiItem*> StoreScrollPage::CurrentLockedItems() const {
    std::vector<StoreUiItem*> out;
    const int from = perIndex * kItemsPerSubPage;
    // The last sub page may be short: with 14 cards, sub page 2 covers 12 and 13, not 12 to 17.
    const int to = std::min(from + kItemsPerSubPage, int(storeUiItems.size()));
    for (int i = from; i < to; ++i)
        if (StoreUiItem* item = storeUiItems[size_t(i)].Get(); item && !item->IsUnlock()) out.push_back(item);
    return out;
}

int StoreScrollPage::GetCurPageLockAmount() const { return int(CurrentLockedItems().size()); }

int StoreScrollPage::DrawHops(int rLocked) {
    // Three locked cards give 15, 16 or 17 hops, which end on cards 2, 0 and 1. The n consecutive
    // totals cover every remainder once, so the draw favours no card. A sub page has at most six
    // cards, so the factor 8 - rLocked stays at 2 or more.
    return rLocked <= 1 ? 1 : Engine::Random::Range(0, rLocked) + (8 - rLocked) * rLocked;
}

// Whatever can refuse the unlock comes before inRandom is set, so a false return leaves the page
// free to scroll and its cards as they were.
bool StoreScrollPage::OnRandomBtnClick(int rPrice) {
    if (inRandom) return false;
    std::vector<StoreUiItem*> locked = CurrentLockedItems();
    const int n = int(locked.size());
    if (n == 0) return false;
    // R hops cycling over the locked items; the highlight ends on hop R - 1.
    const int hops = DrawHops(n);
    StoreUiItem* winner = locked[size_t((hops - 1) % n)];
    const int index = winner->Data()->Index();
    // The charge, the unlock and the selection in one transaction, before anything moves.
    if (!GameData::Pay(rPrice, {{GameData::SkinKey(index), 1}, {GameData::kCurSelectSkinIndex, index}})) {
        Engine::Log::Error("StoreScrollPage: the random unlock could not be stored; nothing was charged");
        return false;
    }
    inRandom = true;
    // The view holds still under a finger while the highlight runs.
    if (Engine::ScrollRect* view = scroll.Get()) view->horizontal = false;
    // The routine outlives this call, so it gets references that it tests again before touching a
    // card, not raw pointers.
    std::vector<Ref<StoreUiItem>> items(locked.begin(), locked.end());
    StartRoutine(YieldSetSelectUi(std::move(items), hops));
    return true;
}

// The list is taken by value so that it lives in the coroutine's frame after the caller has
// returned.
Engine::Routine StoreScrollPage::YieldSetSelectUi(std::vector<Ref<StoreUiItem>> rLockItems, int rHops) {
    const int n = int(rLockItems.size());
    if (n == 1) {
        co_await Engine::WaitForSeconds{kSingleWait};
        if (StoreUiItem* item = rLockItems[0].Get()) {
            SetUiItemSelect(item);
            SetUiItemUnlock(item);
        }
    } else {
        // Hop k waits p * k seconds, so the gaps grow evenly. For 16 hops p is 1/64: the last wait
        // is about 0.23 s and the whole run 120/64, about 1.9 s.
        const float p = std::pow(1.f / float(rHops), 1.5f);
        for (int k = 0; k < rHops; ++k) {
            co_await Engine::WaitForSeconds{p * float(k)};
            if (StoreUiItem* item = rLockItems[size_t(k % n)].Get()) SetUiItemSelect(item);
        }
        // This index must match the winner picked in OnRandomBtnClick, or the card shown unlocked
        // would differ from the one stored.
        if (StoreUiItem* item = rLockItems[size_t((rHops - 1) % n)].Get()) SetUiItemUnlock(item);
    }
    // Control returns and the winner already counts as unlocked before onChanged runs, so the
    // listener sees the final number of locked cards.
    inRandom = false;
    if (Engine::ScrollRect* view = scroll.Get()) view->horizontal = true;
    if (onChanged) onChanged();
}

// The old mark goes off before the new one goes on, so choosing the card already marked leaves it
// marked.
void StoreScrollPage::SetUiItemSelect(StoreUiItem* rItem) {
    if (StoreUiItem* before = selectUiItem.Get()) before->SetSelectImage(false);
    selectUiItem = rItem;
    if (rItem) rItem->SetSelectImage(true);
}
