// Umbrella header of engine/assets for game code: the resource loader, templates and scenes,
// spawning copies, and the asset field kinds.
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonScenes.h"
#include "engine/assets/PrefabRef.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
