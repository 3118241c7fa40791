// Which of an object's own directions AutoRotate spins about.
#pragma once

#include "engine/core/TypeInfo.h"

ENGINE_ENUM(ERotateAxis, int, Up = 0, Right = 1, Forward = 2)
