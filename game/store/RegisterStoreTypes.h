// The skin store's component and data types, for templates and the asset checker.
#pragma once

namespace GameCore {

void RegisterStoreTypes();

}  // namespace GameCore
