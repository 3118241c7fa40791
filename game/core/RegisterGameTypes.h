// RegisterGameTypes: registers every game component type with the describe registry, so that
// templates and scenes can name them. Depends on: every game component.
#pragma once

namespace GameCore {

// Safe to call more than once.
void RegisterGameTypes();

}  // namespace GameCore
