#pragma once
// Delayed callbacks as routines: the caller starts the routine on one of its own components, so the
// callback is dropped when that component is destroyed or deactivated first.
//
//   Run(WaitForSecondsHelper::WaitForSecondsWithCallback(1.5f, [this] { Ring(); }));

#include <functional>

#include "engine/scene/Routine.h"

namespace TamrokCode {

/// Makes the routines of delayed callbacks.
class WaitForSecondsHelper {
public:
    /// Waits `seconds` of game time, then calls `callback` when one was given; 0 waits for the next
    /// resumption of routines, never calling at once.
    static engine::Routine WaitForSecondsWithCallback(float seconds, std::function<void()> callback);
    /// Waits until the end of the current frame, after it has been drawn, then calls `callback`.
    static engine::Routine WaitForOneFrameWithCallback(std::function<void()> callback);
};

}  // namespace TamrokCode
