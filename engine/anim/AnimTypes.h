// The component types and asset kinds of engine/anim, made known to templates and the resource
// loader: "AnimatorController", "AnimationClip" and "Timeline" files (with "$type" naming the
// kind), whose clips given as resource paths are loaded through the same loader.
#pragma once

namespace Engine {

// Registers Animator and TimelinePlayer and the three asset kinds. Safe to call more than once.
void RegisterAnimTypes();

}  // namespace Engine
