#pragma once
// Turns the window's platform events into the engine's input events.

#include <optional>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

/// The input event for `event`, or nothing when it is not input, is a key the engine does not name,
/// or is a mouse event made up from a touch (fingers arrive as finger events of their own).
/// `windowSize` is in the same pixels as the platform's mouse coordinates.
std::optional<InputEvent> FromSdl(const SDL_Event& event, IVec2 windowSize);

}  // namespace engine
