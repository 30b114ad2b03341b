/*
 * Folds the frame's events into lasting state (held names, pointer, fingers, focus) and into what
 * happened this frame (presses, releases, deltas, text). BeginFrame clears the second kind, then
 * Feed adds each event, and the queries read both. Keys and mouse buttons share the Switches
 * logic, where a change counts only if it alters the held set. With mouse-as-finger on, Feed calls
 * itself to repeat left button events as finger events.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string_view CheckKey(std::string_view key) {
    if (!IsKeyName(key)) log::Fault("input: unknown key \"{}\"", key);
    return key;
}

std::string_view CheckButton(std::string_view button) {
    if (!IsButtonName(button)) log::Fault("input: unknown mouse button \"{}\"", button);
    return button;
}

}  // namespace

void Input::Switches::Down(const std::string& name) {
    // A second Down for a held name inserts nothing and so reports no new press.
    if (held.insert(name).second) pressed.insert(name);
}

void Input::Switches::Up(const std::string& name) {
    // After ReleaseAll or ClearHeld the name is no longer held, so the key's late Up reports
    // nothing.
    if (held.erase(name) > 0) released.insert(name);
}

void Input::Switches::ReleaseAll() {
    released.insert(held.begin(), held.end());
    held.clear();
}

void Input::BeginFrame() {
    for (Switches* s : {&keys_, &buttons_}) {
        s->pressed.clear();
        s->released.clear();
    }
    pointerDelta_ = {};
    wheel_ = {};
    text_.clear();
    // Must come before the loop, which would turn lifted fingers back into Stationary ones that
    // stay in the list.
    std::erase_if(fingers_, [](const Finger& f) { return f.phase == FingerPhase::Ended; });
    for (Finger& f : fingers_) {
        f.delta = {};
        f.phase = FingerPhase::Stationary;
    }
}

void Input::Feed(const InputEvent& event) {
    switch (event.type) {
        case InputEventType::KeyDown:
            // After ClearHeld a repeat of a key still down would otherwise count as a fresh press.
            if (!event.repeat) keys_.Down(std::string(CheckKey(event.name)));
            break;
        case InputEventType::KeyUp:
            keys_.Up(std::string(CheckKey(event.name)));
            break;
        case InputEventType::MouseButtonDown:
            pointer_ = event.position;
            buttons_.Down(std::string(CheckButton(event.name)));
            if (mouseAsFinger_ && event.name == "Left") Feed(InputEvent::FingerDown(kMouseFinger, pointer_));
            break;
        case InputEventType::MouseButtonUp:
            pointer_ = event.position;
            buttons_.Up(std::string(CheckButton(event.name)));
            if (mouseAsFinger_ && event.name == "Left") Feed(InputEvent::FingerUp(kMouseFinger, pointer_));
            break;
        case InputEventType::MouseMove:
            pointer_ = event.position;
            pointerDelta_ += event.delta;
            if (mouseAsFinger_ && buttons_.held.contains("Left"))
                Feed(InputEvent::FingerMove(kMouseFinger, pointer_));
            break;
        case InputEventType::Wheel:
            wheel_ += event.delta;
            break;
        case InputEventType::FingerDown: {
            Finger* f = Find(event.finger);
            // An id still in the list, such as a finger lifted and put down again this frame,
            // reuses its record and starts over as Began.
            if (!f) f = &fingers_.emplace_back();
            *f = Finger{event.finger, event.position, {}, event.position, FingerPhase::Began};
            break;
        }
        case InputEventType::FingerMove:
            if (Finger* f = Find(event.finger); f && f->phase != FingerPhase::Ended) {
                // Deltas add up within the frame: moves from x 10 to 13 and then 15 leave 5. A
                // finger that began this frame keeps Began.
                f->delta += event.position - f->position;
                f->position = event.position;
                if (f->phase == FingerPhase::Stationary) f->phase = FingerPhase::Moved;
            }
            break;
        case InputEventType::FingerUp:
            if (Finger* f = Find(event.finger)) {
                f->delta += event.position - f->position;
                f->position = event.position;
                f->phase = FingerPhase::Ended;
            }
            break;
        case InputEventType::Text:
            text_ += event.text;
            break;
        case InputEventType::FocusLost:
            LoseFocus();
            break;
        case InputEventType::FocusGained:
            focused_ = true;
            break;
        case InputEventType::Resized:
            windowSize_ = event.size;
            break;
    }
}

void Input::LoseFocus() {
    focused_ = false;
    keys_.ReleaseAll();
    buttons_.ReleaseAll();
    // Marked rather than erased, so that readers still see them lifted this frame; the next
    // BeginFrame removes them.
    for (Finger& f : fingers_) f.phase = FingerPhase::Ended;
}

void Input::ClearHeld() {
    for (Switches* s : {&keys_, &buttons_}) {
        s->held.clear();
        s->pressed.clear();
    }
    fingers_.clear();
}

bool Input::IsKeyHeld(std::string_view key) const {
    return keys_.held.contains(CheckKey(key));
}
bool Input::WasKeyPressed(std::string_view key) const {
    return keys_.pressed.contains(CheckKey(key));
}
bool Input::WasKeyReleased(std::string_view key) const {
    return keys_.released.contains(CheckKey(key));
}

bool Input::IsButtonHeld(std::string_view button) const {
    return buttons_.held.contains(CheckButton(button));
}
bool Input::WasButtonPressed(std::string_view button) const {
    return buttons_.pressed.contains(CheckButton(button));
}
bool Input::WasButtonReleased(std::string_view button) const {
    return buttons_.released.contains(CheckButton(button));
}

// The pointer leads into fingers_, so hold it no longer than until the next Feed or BeginFrame.
const Finger* Input::FindFinger(int64_t id) const {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

Finger* Input::Find(int64_t id) {
    return const_cast<Finger*>(std::as_const(*this).FindFinger(id));
}

}  // namespace engine
