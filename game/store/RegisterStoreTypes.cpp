/*
 * Makes the store's components known to the registry and the skin list known to the resource
 * loader.
 */
#include "game/store/RegisterStoreTypes.h"

#include "engine/core/Registry.h"
#include "game/store/SkinData.h"
#include "game/store/StoreRandomUnlockUiItem.h"
#include "game/store/StoreScrollPage.h"
#include "game/store/ViewStorePanel.h"
#include "game/worker/WorkerSkin.h"

namespace GameCore {

void RegisterStoreTypes() {
    using Engine::Registry;
    Registry::Register<UI::Scripts::ViewPanel::ViewStorePanel>();
    Registry::Register<StoreScrollPage>();
    Registry::Register<StoreUiItem>();
    Registry::Register<StoreRandomUnlockUiItem>();
    Registry::Register<Game::WorkerSkin>();
    // SkinData::Load registers the type as well; a guard inside makes the second call do nothing.
    SkinData::RegisterType();
}

}  // namespace GameCore
