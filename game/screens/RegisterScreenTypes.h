// RegisterScreenTypes: makes the screens' modules and widgets known to templates by type name.
// Depends on: every component of game/screens.
#pragma once

namespace UI::Scripts {

// Safe to call more than once.
void RegisterScreenTypes();

}  // namespace UI::Scripts
