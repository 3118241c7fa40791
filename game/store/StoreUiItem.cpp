/*
 * Fills one skin card from its data and turns a press into a stored selection. Init sets the
 * locked look, made of the cover, the disabled button and the grey state, and SetUnlock undoes it
 * when a random run stops on this card. SetUnlock relies on the data that Init stored, so Init
 * must come first.
 */
#include "game/store/StoreUiItem.h"

#include "game/core/GameData.h"
#include "game/screens/ButtonFeedback.h"
#include "game/store/StoreScrollPage.h"

using GameCore::Data::GameData;

StoreUiItem* StoreUiItem::Init(std::shared_ptr<SkinUiData> rData, StoreScrollPage* rParentPage) {
    SetData(std::move(rData));
    mParentPage = rParentPage;
    if (Engine::Image* picture = mainImg.Get()) picture->sprite = mData->MainImg();
    if (Engine::Text* caption = nameText.Get()) caption->SetText(mData->name);
    if (Engine::Button* b = btn.Get()) {
        // A second Init of the same card keeps one handler.
        if (mClickListener >= 0) b->onClick.RemoveListener(uint64_t(mClickListener));
        // The id is kept for the removal above; -1 means that no handler has been added yet.
        mClickListener = int(b->onClick.AddListener([this] { OnClick(); }));
        b->SetInteractable(mData->IsUnlock());
        // A locked card cannot be chosen: its press is denied (a shake and a knock), not silent.
        if (auto* feedback = b->GetObject()->GetComponent<UI::Scripts::ButtonFeedback>())
            feedback->SetGreyed(!mData->IsUnlock());
    }
    if (Engine::SceneObject* cover = maskObj.Get()) cover->SetActive(!mData->IsUnlock());
    SetSelectImage(mData->IsSelect());
    return this;
}

void StoreUiItem::SetSelectImage(bool rActive) {
    if (Engine::SceneObject* mark = selectImg.Get()) mark->SetActive(rActive);
}

bool StoreUiItem::IsSelectShown() const {
    Engine::SceneObject* mark = selectImg.Get();
    return mark && mark->IsActiveSelf();
}

void StoreUiItem::SetUnlock() {
    if (Engine::SceneObject* cover = maskObj.Get()) cover->SetActive(false);
    if (Engine::Button* b = btn.Get()) {
        b->SetInteractable(true);
        if (auto* feedback = b->GetObject()->GetComponent<UI::Scripts::ButtonFeedback>()) feedback->SetGreyed(false);
    }
    // The page's locked count reads this flag, so the card drops out of the next random draw.
    mData->SetIsUnlock(true);
}

void StoreUiItem::OnClick() {
    if (StoreScrollPage* page = mParentPage.Get()) {
        // During a random run the highlight belongs to the run.
        if (!page->CanControl()) return;
        page->SetUiItemSelect(this);
    }
    // The early return above also keeps a press during a run from overwriting the winner's stored
    // selection.
    GameData::SetCurSelectSkinIndex(mData->Index());
}
