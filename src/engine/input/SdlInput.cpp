/*
 * Each platform event goes through one switch on its type, which passes it to a small converter
 * for keys, mouse buttons, fingers or the window, or builds the result in place. A converter
 * returns an empty optional for whatever has no engine counterpart, so a caller gets at most one
 * input event per platform event. Nothing is remembered between calls: the current window size has
 * to come in with each call, because positions are turned over to a bottom-left origin with it.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace engine {
namespace {

// Pairs a physical key position with the engine's name for it. The names are string literals, so
// the pointers stay valid for the whole run.
struct KeyName {
    SDL_Scancode code;
    const char* name;
};

// Scancodes stand for places on the keyboard and not for printed letters: on a French layout the
// key labelled A sits where a US keyboard has Q, and it comes out here as "Q". A key left out of
// this table produces no input event at all.
constexpr auto kKeys = std::to_array<KeyName>({
    {SDL_SCANCODE_A, "A"},
    {SDL_SCANCODE_B, "B"},
    {SDL_SCANCODE_C, "C"},
    {SDL_SCANCODE_D, "D"},
    {SDL_SCANCODE_E, "E"},
    {SDL_SCANCODE_F, "F"},
    {SDL_SCANCODE_G, "G"},
    {SDL_SCANCODE_H, "H"},
    {SDL_SCANCODE_I, "I"},
    {SDL_SCANCODE_J, "J"},
    {SDL_SCANCODE_K, "K"},
    {SDL_SCANCODE_L, "L"},
    {SDL_SCANCODE_M, "M"},
    {SDL_SCANCODE_N, "N"},
    {SDL_SCANCODE_O, "O"},
    {SDL_SCANCODE_P, "P"},
    {SDL_SCANCODE_Q, "Q"},
    {SDL_SCANCODE_R, "R"},
    {SDL_SCANCODE_S, "S"},
    {SDL_SCANCODE_T, "T"},
    {SDL_SCANCODE_U, "U"},
    {SDL_SCANCODE_V, "V"},
    {SDL_SCANCODE_W, "W"},
    {SDL_SCANCODE_X, "X"},
    {SDL_SCANCODE_Y, "Y"},
    {SDL_SCANCODE_Z, "Z"},
    {SDL_SCANCODE_0, "0"},
    {SDL_SCANCODE_1, "1"},
    {SDL_SCANCODE_2, "2"},
    {SDL_SCANCODE_3, "3"},
    {SDL_SCANCODE_4, "4"},
    {SDL_SCANCODE_5, "5"},
    {SDL_SCANCODE_6, "6"},
    {SDL_SCANCODE_7, "7"},
    {SDL_SCANCODE_8, "8"},
    {SDL_SCANCODE_9, "9"},
    {SDL_SCANCODE_F1, "F1"},
    {SDL_SCANCODE_F2, "F2"},
    {SDL_SCANCODE_F3, "F3"},
    {SDL_SCANCODE_F4, "F4"},
    {SDL_SCANCODE_F5, "F5"},
    {SDL_SCANCODE_F6, "F6"},
    {SDL_SCANCODE_F7, "F7"},
    {SDL_SCANCODE_F8, "F8"},
    {SDL_SCANCODE_F9, "F9"},
    {SDL_SCANCODE_F10, "F10"},
    {SDL_SCANCODE_F11, "F11"},
    {SDL_SCANCODE_F12, "F12"},
    {SDL_SCANCODE_SPACE, "Space"},
    {SDL_SCANCODE_RETURN, "Enter"},
    {SDL_SCANCODE_ESCAPE, "Escape"},
    {SDL_SCANCODE_TAB, "Tab"},
    {SDL_SCANCODE_BACKSPACE, "Backspace"},
    {SDL_SCANCODE_DELETE, "Delete"},
    {SDL_SCANCODE_INSERT, "Insert"},
    {SDL_SCANCODE_HOME, "Home"},
    {SDL_SCANCODE_END, "End"},
    {SDL_SCANCODE_PAGEUP, "PageUp"},
    {SDL_SCANCODE_PAGEDOWN, "PageDown"},
    {SDL_SCANCODE_UP, "ArrowUp"},
    {SDL_SCANCODE_DOWN, "ArrowDown"},
    {SDL_SCANCODE_LEFT, "ArrowLeft"},
    {SDL_SCANCODE_RIGHT, "ArrowRight"},
    {SDL_SCANCODE_LSHIFT, "LeftShift"},
    {SDL_SCANCODE_RSHIFT, "RightShift"},
    {SDL_SCANCODE_LCTRL, "LeftCtrl"},
    {SDL_SCANCODE_RCTRL, "RightCtrl"},
    {SDL_SCANCODE_LALT, "LeftAlt"},
    {SDL_SCANCODE_RALT, "RightAlt"},
    {SDL_SCANCODE_CAPSLOCK, "CapsLock"},
    {SDL_SCANCODE_MINUS, "Minus"},
    {SDL_SCANCODE_EQUALS, "Equals"},
    {SDL_SCANCODE_LEFTBRACKET, "LeftBracket"},
    {SDL_SCANCODE_RIGHTBRACKET, "RightBracket"},
    {SDL_SCANCODE_BACKSLASH, "Backslash"},
    {SDL_SCANCODE_SEMICOLON, "Semicolon"},
    {SDL_SCANCODE_APOSTROPHE, "Apostrophe"},
    {SDL_SCANCODE_COMMA, "Comma"},
    {SDL_SCANCODE_PERIOD, "Period"},
    {SDL_SCANCODE_SLASH, "Slash"},
    {SDL_SCANCODE_GRAVE, "Grave"},
    {SDL_SCANCODE_KP_0, "Keypad0"},
    {SDL_SCANCODE_KP_1, "Keypad1"},
    {SDL_SCANCODE_KP_2, "Keypad2"},
    {SDL_SCANCODE_KP_3, "Keypad3"},
    {SDL_SCANCODE_KP_4, "Keypad4"},
    {SDL_SCANCODE_KP_5, "Keypad5"},
    {SDL_SCANCODE_KP_6, "Keypad6"},
    {SDL_SCANCODE_KP_7, "Keypad7"},
    {SDL_SCANCODE_KP_8, "Keypad8"},
    {SDL_SCANCODE_KP_9, "Keypad9"},
    {SDL_SCANCODE_KP_ENTER, "KeypadEnter"},
    {SDL_SCANCODE_KP_PLUS, "KeypadPlus"},
    {SDL_SCANCODE_KP_MINUS, "KeypadMinus"},
    {SDL_SCANCODE_KP_MULTIPLY, "KeypadMultiply"},
    {SDL_SCANCODE_KP_DIVIDE, "KeypadDivide"},
    {SDL_SCANCODE_KP_PERIOD, "KeypadPeriod"},
    {SDL_SCANCODE_PRINTSCREEN, "PrintScreen"},
    {SDL_SCANCODE_PAUSE, "Pause"},
    {SDL_SCANCODE_SCROLLLOCK, "ScrollLock"},
});

// Searches the table from the front, so if a scancode were listed twice the first entry would win.
const char* NameOf(SDL_Scancode code) {
    for (const KeyName& key : kKeys)
        if (key.code == code) return key.name;
    // FromKey takes null as the sign to drop the event.
    return nullptr;
}

// Buttons beyond these five give null, and FromButton then drops the event.
const char* ButtonName(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return "Left";
        case SDL_BUTTON_RIGHT:
            return "Right";
        case SDL_BUTTON_MIDDLE:
            return "Middle";
        case SDL_BUTTON_X1:
            return "X1";
        case SDL_BUTTON_X2:
            return "X2";
        default:
            return nullptr;
    }
}

/// Mouse pixels count rows from the top; ours count from the bottom.
Vec2 MousePosition(int x, int y, IVec2 windowSize) {
    // The extra 1 keeps rows within the window: with a height of 600, row 0 at the top becomes 599
    // and row 599 at the bottom becomes 0.
    return {static_cast<float>(x), static_cast<float>(windowSize.y - 1 - y)};
}

/// Fingers come in fractions of the window, from the top-left.
Vec2 FingerPosition(float x, float y, IVec2 windowSize) {
    // Fractions need scaling by the size as well as turning over: in an 800 by 600 window, (0.5,
    // 0.25) becomes (400, 450).
    return {x * static_cast<float>(windowSize.x), (1.0f - y) * static_cast<float>(windowSize.y)};
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& key) {
    const char* name = NameOf(key.keysym.scancode);
    if (!name) return std::nullopt;
    // The caller passes only key-down and key-up events, so whatever is not a key-down is a
    // release.
    InputEvent event = key.type == SDL_KEYDOWN ? InputEvent::KeyDown(name) : InputEvent::KeyUp(name);
    event.repeat = key.repeat != 0;
    return event;
}

std::optional<InputEvent> FromButton(const SDL_MouseButtonEvent& button, IVec2 windowSize) {
    const char* name = ButtonName(button.button);
    // SDL can imitate a mouse from a touch. Letting those events through would report one tap
    // twice, as a finger and as a click.
    if (!name || button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    Vec2 position = MousePosition(button.x, button.y, windowSize);
    return button.type == SDL_MOUSEBUTTONDOWN ? InputEvent::ButtonDown(name, position)
                                              : InputEvent::ButtonUp(name, position);
}

std::optional<InputEvent> FromFinger(const SDL_TouchFingerEvent& finger, IVec2 windowSize) {
    Vec2 position = FingerPosition(finger.x, finger.y, windowSize);
    switch (finger.type) {
        case SDL_FINGERDOWN:
            return InputEvent::FingerDown(finger.fingerId, position);
        case SDL_FINGERMOTION:
            return InputEvent::FingerMove(finger.fingerId, position);
        // Stands for SDL_FINGERUP, the one type left among the three that FromSdl sends here.
        default:
            return InputEvent::FingerUp(finger.fingerId, position);
    }
}

std::optional<InputEvent> FromWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return InputEvent::FocusLost();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return InputEvent::FocusGained();
        // SDL sends this one for size changes made by the program as well as by the player.
        // SDL_WINDOWEVENT_RESIZED only follows it in the second case, so handling both would
        // report one resize twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return InputEvent::Resized({window.data1, window.data2});
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> FromSdl(const SDL_Event& event, IVec2 windowSize) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return FromKey(event.key);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // SDL counts vertical motion downwards, so only Y changes sign: a relative motion of
            // (5, 3) becomes (5, -3), in line with the flipped position.
            return InputEvent::MouseMove(
                MousePosition(event.motion.x, event.motion.y, windowSize),
                {static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return FromButton(event.button, windowSize);
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // With reversed ("natural") scrolling SDL delivers the values turned round and marks
            // them as flipped. Multiplying by -1 restores the common meaning of the signs.
            float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // The precise values keep fractions of a step from touchpads and fine wheels: a
            // flipped preciseY of 0.5 gives -0.5, where whole steps would lose it.
            return InputEvent::Wheel(Vec2{event.wheel.preciseX, event.wheel.preciseY} * sign);
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return FromFinger(event.tfinger, windowSize);
        case SDL_TEXTINPUT:
            // The text lies in a buffer inside the SDL event. Building the string copies it, so
            // the input event can outlive the platform's.
            return InputEvent::Text(event.text.text);
        case SDL_WINDOWEVENT:
            return FromWindow(event.window);
        default:
            return std::nullopt;
    }
}

}  // namespace engine
