#pragma once
// The engine's input events. The window's translator makes them from the platform's events; the pilot
// makes them by hand, so everything downstream works from these alone.
//
// Positions are window pixels with the origin at the bottom-left corner (screen Y points up), and a
// mouse delta's Y is positive upwards. Keys are named by their place on a US keyboard ("W", "Space",
// "LeftShift", "Escape", "1", "ArrowUp"); mouse buttons are "Left", "Right", "Middle", "X1", "X2".

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class InputEventType {
    KeyDown,
    KeyUp,
    MouseMove,
    MouseButtonDown,
    MouseButtonUp,
    Wheel,
    FingerDown,
    FingerMove,
    FingerUp,
    Text,
    FocusLost,
    FocusGained,
    Resized,
};

struct InputEvent {
    InputEventType type = InputEventType::KeyDown;
    std::string name;     ///< Key or mouse button name.
    bool repeat = false;  ///< A key's automatic repeat while held; not a new press.
    Vec2 position{};      ///< Mouse or finger position.
    Vec2 delta{};         ///< Mouse motion, or wheel steps (+Y away from the player, +X right).
    int64_t finger = 0;   ///< Finger id, unique while the finger is down.
    std::string text;     ///< UTF-8 text typed.
    IVec2 size{};         ///< New window size in pixels.

    static InputEvent KeyDown(std::string key);
    static InputEvent KeyUp(std::string key);
    static InputEvent MouseMove(Vec2 position, Vec2 delta);
    static InputEvent ButtonDown(std::string button, Vec2 position);
    static InputEvent ButtonUp(std::string button, Vec2 position);
    static InputEvent Wheel(Vec2 steps);
    static InputEvent FingerDown(int64_t finger, Vec2 position);
    static InputEvent FingerMove(int64_t finger, Vec2 position);
    static InputEvent FingerUp(int64_t finger, Vec2 position);
    static InputEvent Text(std::string utf8);
    static InputEvent FocusLost();
    static InputEvent FocusGained();
    static InputEvent Resized(IVec2 size);
};

/// Every key name the engine knows, in a stable order.
std::span<const std::string_view> KeyNames();
bool IsKeyName(std::string_view name);
bool IsButtonName(std::string_view name);

}  // namespace engine
