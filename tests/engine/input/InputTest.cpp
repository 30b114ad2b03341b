/*
 * Feeds hand-built events to an `Input` and checks what it reports, with no window or device
 * behind it. The tests open a frame with `BeginFrame` and then feed that frame's events, because
 * `BeginFrame` is what ends the life of presses, releases and deltas. Held keys, fingers still
 * down and the pointer position carry over from one frame to the next. A test that needs to tell
 * an edge from a state therefore opens a second frame before it looks.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Input, PressAndReleaseWithinOneFrameReadAsBoth) {
    Input input;
    input.BeginFrame();
    input.Feed(InputEvent::KeyDown("Space"));
    input.Feed(InputEvent::KeyUp("Space"));
    EXPECT_TRUE(input.WasKeyPressed("Space"));
    EXPECT_TRUE(input.WasKeyReleased("Space"));
    EXPECT_FALSE(input.IsKeyHeld("Space"));

    // An empty second frame shows that both edges last for one frame and are cleared by
    // `BeginFrame`, not by reading them.
    input.BeginFrame();
    EXPECT_FALSE(input.WasKeyPressed("Space"));
    EXPECT_FALSE(input.WasKeyReleased("Space"));
}

TEST(Input, RepeatsAreNotNewPresses) {
    Input input;
    input.BeginFrame();
    input.Feed(InputEvent::KeyDown("W"));
    // The new frame drops the first press's edge, so a press seen below could come only from the
    // repeat.
    input.BeginFrame();
    InputEvent repeat = InputEvent::KeyDown("W");
    repeat.repeat = true;
    input.Feed(repeat);
    EXPECT_TRUE(input.IsKeyHeld("W"));
    EXPECT_FALSE(input.WasKeyPressed("W"));
}

TEST(Input, FocusLostReleasesEverythingHeld) {
    Input input;
    input.BeginFrame();
    input.Feed(InputEvent::KeyDown("W"));
    input.Feed(InputEvent::ButtonDown("Right", {10, 10}));
    input.Feed(InputEvent::FingerDown(7, {100, 100}));
    // The presses belong to the earlier frame, so the releases checked below must come from losing
    // focus.
    input.BeginFrame();
    input.Feed(InputEvent::FocusLost());

    EXPECT_FALSE(input.HasFocus());
    EXPECT_FALSE(input.IsKeyHeld("W"));
    EXPECT_TRUE(input.WasKeyReleased("W"));
    EXPECT_FALSE(input.IsButtonHeld("Right"));
    EXPECT_TRUE(input.WasButtonReleased("Right"));
    // An assertion that stops the test, since the next line indexes the list.
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_EQ(input.Fingers()[0].phase, FingerPhase::Ended);

    input.BeginFrame();
    EXPECT_TRUE(input.Fingers().empty());
    // The key's release after focus came back is not a second release.
    input.Feed(InputEvent::FocusGained());
    // The key stopped being held when focus went, so this late key-up has nothing left to release
    // and makes no edge.
    input.Feed(InputEvent::KeyUp("W"));
    EXPECT_FALSE(input.WasKeyReleased("W"));
}

TEST(Input, ClearHeldForgetsWithoutReleasing) {
    Input input;
    input.BeginFrame();
    input.Feed(InputEvent::KeyDown("E"));
    // Clearing in the same frame as the press also wipes the press edge, which is why all three
    // queries are false.
    input.ClearHeld();
    EXPECT_FALSE(input.IsKeyHeld("E"));
    EXPECT_FALSE(input.WasKeyPressed("E"));
    EXPECT_FALSE(input.WasKeyReleased("E"));
}

TEST(Input, TwoFingersAtOnce) {
    Input input;
    input.BeginFrame();
    input.Feed(InputEvent::FingerDown(1, {100, 100}));
    input.Feed(InputEvent::FingerDown(2, {800, 300}));
    ASSERT_EQ(input.Fingers().size(), 2u);
    EXPECT_EQ(input.Fingers()[0].phase, FingerPhase::Began);
    EXPECT_EQ(input.Fingers()[1].phase, FingerPhase::Began);

    input.BeginFrame();
    input.Feed(InputEvent::FingerMove(1, {110, 105}));
    input.Feed(InputEvent::FingerMove(1, {120, 100}));
    input.Feed(InputEvent::FingerUp(2, {800, 300}));
    const Finger* first = input.FindFinger(1);
    const Finger* second = input.FindFinger(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->phase, FingerPhase::Moved);
    // Moves within a frame add up: (10, 5) then (10, -5) gives (20, 0), while `start` keeps the
    // touch-down point.
    EXPECT_EQ(first->delta, Vec2(20, 0));
    EXPECT_EQ(first->start, Vec2(100, 100));
    EXPECT_EQ(second->phase, FingerPhase::Ended);

    input.BeginFrame();
    // The lifted finger stayed listed as `Ended` for its own frame and is dropped by the next
    // `BeginFrame`.
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_EQ(input.Fingers()[0].id, 1);
    EXPECT_EQ(input.Fingers()[0].phase, FingerPhase::Stationary);
    EXPECT_EQ(input.Fingers()[0].delta, Vec2(0, 0));
}

TEST(Input, TheLeftButtonStandsInForAFingerWhenAsked) {
    Input input;
    input.SetMouseAsFinger(true);
    input.BeginFrame();
    input.Feed(InputEvent::MouseMove({50, 50}, {0, 0}));
    input.Feed(InputEvent::ButtonDown("Right", {50, 50}));
    EXPECT_TRUE(input.Fingers().empty()) << "neither moving nor other buttons touch";
    input.Feed(InputEvent::ButtonDown("Left", {60, 50}));
    input.BeginFrame();
    input.Feed(InputEvent::MouseMove({90, 70}, {30, 20}));
    const Finger* finger = input.FindFinger(Input::kMouseFinger);
    ASSERT_TRUE(finger);
    EXPECT_EQ(finger->phase, FingerPhase::Moved);
    // The touch begins where the button went down, not at the earlier pointer position of (50,
    // 50).
    EXPECT_EQ(finger->start, Vec2(60, 50));
    EXPECT_EQ(finger->delta, Vec2(30, 20));
    EXPECT_TRUE(input.IsButtonHeld("Left")) << "the mouse still counts as a mouse";
    input.Feed(InputEvent::ButtonUp("Left", {90, 70}));
    EXPECT_EQ(input.FindFinger(Input::kMouseFinger)->phase, FingerPhase::Ended);
}

TEST(Input, PointerWheelAndTextAddUpOverTheFrame) {
    Input input;
    input.BeginFrame();
    input.Feed(InputEvent::MouseMove({10, 20}, {3, -1}));
    input.Feed(InputEvent::MouseMove({15, 22}, {5, 2}));
    input.Feed(InputEvent::Wheel({0, 1}));
    input.Feed(InputEvent::Wheel({0, 1}));
    input.Feed(InputEvent::Text("ka"));
    input.Feed(InputEvent::Text("mboja"));
    EXPECT_EQ(input.PointerPosition(), Vec2(15, 22));
    // The relative motions are summed, (3, -1) + (5, 2), while the position is simply the last one
    // fed. The positions differ by only (5, 2), so the delta is not derived from them.
    EXPECT_EQ(input.PointerDelta(), Vec2(8, 1));
    EXPECT_EQ(input.Wheel(), Vec2(0, 2));
    EXPECT_EQ(input.TypedText(), "kamboja");

    input.BeginFrame();
    EXPECT_EQ(input.PointerPosition(), Vec2(15, 22));
    EXPECT_EQ(input.PointerDelta(), Vec2(0, 0));
    EXPECT_EQ(input.Wheel(), Vec2(0, 0));
    EXPECT_EQ(input.TypedText(), "");
}

}  // namespace
}  // namespace engine
