/*
 * Coroutines that wait once and then call back; the callback is taken by value, so it lives in the
 * coroutine's frame across the wait.
 */
#include "foundation/core/WaitForSecondsHelper.h"

namespace TamrokCode {

engine::Routine WaitForSecondsHelper::WaitForSecondsWithCallback(float seconds,
                                                                 std::function<void()> callback) {
    co_await engine::Seconds(seconds);
    // Calling an empty std::function would throw.
    if (callback) callback();
}

engine::Routine WaitForSecondsHelper::WaitForOneFrameWithCallback(std::function<void()> callback) {
    co_await engine::EndOfFrame();
    if (callback) callback();
}

}  // namespace TamrokCode
