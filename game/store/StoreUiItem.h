// StoreUiItem: one skin card of the store's grid: its picture, the lock cover shown while the skin
// is locked, the selection mark, and the button that selects an unlocked skin (disabled while it
// is locked, a press on it then denied by its ButtonFeedback). Init fills it from a SkinUiData;
// SetUnlock is the end of a random unlock.
// Depends on: engine/ui, GameData, StoreScrollPage.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "game/store/SkinUiData.h"

#include <memory>

class StoreScrollPage;

class StoreUiItem : public Engine::Behaviour {
public:
    // Fills the card from rData, owned by the page, and wires its button; returns this.
    virtual StoreUiItem* Init(std::shared_ptr<SkinUiData> rData, StoreScrollPage* rParentPage);
    void SetSelectImage(bool rActive);
    // Shows the skin unlocked. Stores nothing: the random unlock stored the unlock, the selection
    // and the charge together when it began.
    void SetUnlock();
    virtual void UpdateUi() {}

    const std::shared_ptr<SkinUiData>& Data() const { return mData; }
    bool IsUnlock() const { return mData && mData->IsUnlock(); }
    bool IsSelectShown() const;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("mainImg", &StoreUiItem::mainImg);
        v.Field("maskObj", &StoreUiItem::maskObj);
        v.Field("selectImg", &StoreUiItem::selectImg);
        v.Field("btn", &StoreUiItem::btn);
        v.Field("nameText", &StoreUiItem::nameText);
    }

protected:
    Engine::Ref<Engine::Image> mainImg;
    Engine::Ref<Engine::SceneObject> maskObj;
    Engine::Ref<Engine::SceneObject> selectImg;
    Engine::Ref<Engine::Button> btn;
    Engine::Ref<Engine::Text> nameText;  // optional caption
    void SetData(std::shared_ptr<SkinUiData> rData) { mData = std::move(rData); }

private:
    void OnClick();

    std::shared_ptr<SkinUiData> mData;
    Engine::Ref<StoreScrollPage> mParentPage;
    int mClickListener = -1;
};
