#pragma once
// The state of keys, mouse, fingers and typed text, fed with the frame's events. Call BeginFrame()
// once at the start of each frame, then Feed() every event of the frame; queries then answer for the
// whole frame. A key pressed and released within one frame reads as both pressed and released.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace engine {

enum class FingerPhase {
    Began,       ///< Went down this frame.
    Moved,       ///< Was down before and moved this frame.
    Stationary,  ///< Was down before and did not move.
    Ended,       ///< Lifted this frame (perhaps having gone down this frame too); gone next frame.
};

struct Finger {
    int64_t id = 0;
    Vec2 position{};
    Vec2 delta{};  ///< Motion this frame.
    Vec2 start{};  ///< Where it went down.
    FingerPhase phase = FingerPhase::Began;
};

class Input {
public:
    /// Forgets the previous frame's presses, releases, deltas, wheel, text and lifted fingers.
    void BeginFrame();
    void Feed(const InputEvent& event);

    bool IsKeyHeld(std::string_view key) const;
    bool WasKeyPressed(std::string_view key) const;
    bool WasKeyReleased(std::string_view key) const;

    bool IsButtonHeld(std::string_view button) const;
    bool WasButtonPressed(std::string_view button) const;
    bool WasButtonReleased(std::string_view button) const;

    /// The mouse pointer; fingers do not move it.
    Vec2 PointerPosition() const { return pointer_; }
    /// Mouse motion this frame in pixels, +Y upwards; also while the cursor is locked.
    Vec2 PointerDelta() const { return pointerDelta_; }
    /// Wheel steps this frame, +Y away from the player.
    Vec2 Wheel() const { return wheel_; }

    /// Fingers down this frame, in the order they went down, including those lifted this frame.
    const std::vector<Finger>& Fingers() const { return fingers_; }
    const Finger* FindFinger(int64_t id) const;

    /// UTF-8 text typed this frame.
    const std::string& TypedText() const { return text_; }

    bool HasFocus() const { return focused_; }
    IVec2 WindowSize() const { return windowSize_; }

    /// Forgets held keys, buttons and fingers and this frame's presses, without reporting releases, so
    /// nothing carries over into a new input mode. A key held through it counts again once re-pressed.
    void ClearHeld();

    /// The finger id the left mouse button stands in for while SetMouseAsFinger is on.
    static constexpr int64_t kMouseFinger = -1;
    /// With touch controls on a computer the left mouse button is also a finger (kMouseFinger): it
    /// goes down, moves and lifts with the button. The mouse events themselves still count.
    void SetMouseAsFinger(bool on) { mouseAsFinger_ = on; }
    bool IsMouseAsFinger() const { return mouseAsFinger_; }

    /// Requests relative mouse mode (hidden pointer, motion only); the window applies it.
    void SetCursorLocked(bool locked) { cursorLocked_ = locked; }
    bool IsCursorLocked() const { return cursorLocked_; }

    /// Requests text entry (on-screen keyboard on touch devices); the window applies it.
    void StartTextEntry() { textEntry_ = true; }
    void StopTextEntry() { textEntry_ = false; }
    bool IsTextEntryOn() const { return textEntry_; }

private:
    using NameSet = std::set<std::string, std::less<>>;

    struct Switches {
        NameSet held, pressed, released;
        void Down(const std::string& name);
        void Up(const std::string& name);
        void ReleaseAll();
    };

    void LoseFocus();
    Finger* Find(int64_t id);

    Switches keys_, buttons_;
    Vec2 pointer_{}, pointerDelta_{}, wheel_{};
    std::vector<Finger> fingers_;
    std::string text_;
    bool focused_ = true;
    IVec2 windowSize_{};
    bool cursorLocked_ = false;
    bool textEntry_ = false;
    bool mouseAsFinger_ = false;
};

}  // namespace engine
