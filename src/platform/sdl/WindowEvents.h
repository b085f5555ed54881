#pragma once

#include "platform/engine/Engine.h"
#include "platform/sdl/Sdl.h"

namespace quellmor {

/// Hands one of SDL's events to the engine. On a dense display a point of the window is several pixels.
void PassEvent(const SDL_Event& event, float pixelsPerPoint, Engine& engine);

}  // namespace quellmor
