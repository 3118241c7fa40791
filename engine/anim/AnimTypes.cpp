#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Registry.h"

namespace Engine {

void RegisterAnimTypes() {
    Registry::Register<Animator>();
    Registry::Register<TimelinePlayer>();
}

}  // namespace Engine
