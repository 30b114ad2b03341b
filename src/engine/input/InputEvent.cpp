/*
 * Builds input events of each type and holds the lists of key and mouse button names they may
 * carry. The factories go through Make, which sets only the type, so fields an event does not use
 * stay as InputEvent initialises them. Names are checked later, when Input is fed the event,
 * through IsKeyName and IsButtonName; the action file reader uses the same functions.
 */
#include "engine/input/InputEvent.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

// The spellings are matched exactly by content files and events alike, so renaming an entry breaks
// the bindings that use it. The array's size follows from the list.
constexpr auto kKeyNames = std::to_array<std::string_view>({
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Space",
    "Enter",
    "Escape",
    "Tab",
    "Backspace",
    "Delete",
    "Insert",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "ArrowUp",
    "ArrowDown",
    "ArrowLeft",
    "ArrowRight",
    "LeftShift",
    "RightShift",
    "LeftCtrl",
    "RightCtrl",
    "LeftAlt",
    "RightAlt",
    "CapsLock",
    "Minus",
    "Equals",
    "LeftBracket",
    "RightBracket",
    "Backslash",
    "Semicolon",
    "Apostrophe",
    "Comma",
    "Period",
    "Slash",
    "Grave",
    "Keypad0",
    "Keypad1",
    "Keypad2",
    "Keypad3",
    "Keypad4",
    "Keypad5",
    "Keypad6",
    "Keypad7",
    "Keypad8",
    "Keypad9",
    "KeypadEnter",
    "KeypadPlus",
    "KeypadMinus",
    "KeypadMultiply",
    "KeypadDivide",
    "KeypadPeriod",
    "PrintScreen",
    "Pause",
    "ScrollLock",
});

// The action file reader repeats this list by hand in its message for an unknown mouse button, so
// both must change together.
constexpr auto kButtonNames = std::to_array<std::string_view>({"Left", "Right", "Middle", "X1", "X2"});

InputEvent Make(InputEventType type) {
    InputEvent event;
    event.type = type;
    return event;
}

// Keys leave position at zero; for mouse buttons it matters, as Input moves its pointer there.
InputEvent Named(InputEventType type, std::string name, Vec2 position = {}) {
    InputEvent event = Make(type);
    event.name = std::move(name);
    event.position = position;
    return event;
}

// Carries no motion, since Input works it out from the finger's previous position.
InputEvent Touch(InputEventType type, int64_t finger, Vec2 position) {
    InputEvent event = Make(type);
    event.finger = finger;
    event.position = position;
    return event;
}

}  // namespace

InputEvent InputEvent::KeyDown(std::string key) {
    return Named(InputEventType::KeyDown, std::move(key));
}
InputEvent InputEvent::KeyUp(std::string key) {
    return Named(InputEventType::KeyUp, std::move(key));
}

// Both values are needed: Input adds delta to the frame's motion as given and never derives it
// from positions.
InputEvent InputEvent::MouseMove(Vec2 position, Vec2 delta) {
    InputEvent event = Make(InputEventType::MouseMove);
    event.position = position;
    event.delta = delta;
    return event;
}

InputEvent InputEvent::ButtonDown(std::string button, Vec2 position) {
    return Named(InputEventType::MouseButtonDown, std::move(button), position);
}
InputEvent InputEvent::ButtonUp(std::string button, Vec2 position) {
    return Named(InputEventType::MouseButtonUp, std::move(button), position);
}

// The steps travel in delta, the field mouse motion uses too; the type tells them apart.
InputEvent InputEvent::Wheel(Vec2 steps) {
    InputEvent event = Make(InputEventType::Wheel);
    event.delta = steps;
    return event;
}

InputEvent InputEvent::FingerDown(int64_t finger, Vec2 position) {
    return Touch(InputEventType::FingerDown, finger, position);
}
InputEvent InputEvent::FingerMove(int64_t finger, Vec2 position) {
    return Touch(InputEventType::FingerMove, finger, position);
}
InputEvent InputEvent::FingerUp(int64_t finger, Vec2 position) {
    return Touch(InputEventType::FingerUp, finger, position);
}

InputEvent InputEvent::Text(std::string utf8) {
    InputEvent event = Make(InputEventType::Text);
    event.text = std::move(utf8);
    return event;
}

InputEvent InputEvent::FocusLost() {
    return Make(InputEventType::FocusLost);
}
InputEvent InputEvent::FocusGained() {
    return Make(InputEventType::FocusGained);
}

InputEvent InputEvent::Resized(IVec2 size) {
    InputEvent event = Make(InputEventType::Resized);
    event.size = size;
    return event;
}

// The span views a constant array with static lifetime, so it can be kept.
std::span<const std::string_view> KeyNames() {
    return kKeyNames;
}

// Case matters here: "Space" is known, "space" is not.
bool IsKeyName(std::string_view name) {
    return std::find(kKeyNames.begin(), kKeyNames.end(), name) != kKeyNames.end();
}

bool IsButtonName(std::string_view name) {
    return std::find(kButtonNames.begin(), kButtonNames.end(), name) != kButtonNames.end();
}

}  // namespace engine
