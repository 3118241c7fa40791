// The events of the game's event center.
#pragma once

#include "engine/core/TypeInfo.h"

#include <cstdint>

ENGINE_ENUM(GameEventType, int32_t, UseCoin, SkinPanelAdsAddCoin, UpdateCoinTxt, OnClosedStorePanel,
            SkinPanelCloseBtnClick, UnlockSkinItem, SkinItemClick)
