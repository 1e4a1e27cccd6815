// mix, clamp and their like for vectors. Include this and never glm itself: a file that reaches glm ahead of
// engine/math.h gets vectors that are passed differently from everyone else's.
#pragma once

#include "engine/math.h"
// Kept apart, so that it stays second.
#include <glm/common.hpp>
