// StoreRandomUnlockUiItem: the skin card of the random-unlock store ("UIPrefabs/StoreRandomUnlockUiItem");
// a StoreUiItem with nothing of its own.
#pragma once

#include "game/store/StoreUiItem.h"

class StoreRandomUnlockUiItem : public StoreUiItem {
public:
    template <class V>
    static void Describe(V& v) {
        StoreUiItem::Describe(v);
    }
};
