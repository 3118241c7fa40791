// The component types of engine/anim, made known to templates by name.
#pragma once

namespace Engine {

// Registers Animator and TimelinePlayer. Safe to call more than once.
void RegisterAnimTypes();

}  // namespace Engine
