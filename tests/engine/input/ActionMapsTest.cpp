/*
 * Feeds made-up keyboard and mouse events through the input object and checks the values that
 * named actions take from them. The fixture loads one small set of maps, and its Frame() plays a
 * single frame: begin, feed the events, update the maps. The tests cover how bindings combine,
 * when a press or release is reported, switching between maps, values set by code instead of
 * devices, and the wording of load errors. The last test loads the real controls file.
 */
#include "engine/input/ActionMaps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Paths.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Some keys are bound in more than one map on purpose: Space both jumps in "Walk" and continues in
// "Talk", which the test on switching maps relies on.
constexpr const char* kMaps = R"({
    // Comments are allowed.
    "maps": {
        "Walk": { "actions": {
            "Jump": { "type": "button", "keys": ["Space"] },
            "Throw": { "type": "button", "buttons": ["Left"] },
            "Move": { "type": "vector", "up": ["W"], "down": ["S"], "left": ["A"], "right": ["D"] },
            "Look": { "type": "vector", "source": "mouse delta", "scale": 0.5 },
            "Zoom": { "type": "axis", "source": "wheel" }
        } },
        "Talk": { "actions": {
            "Continue": { "type": "button", "keys": ["Space", "E"], "buttons": ["Left"] }
        } },
        "Ride": { "actions": {
            "Throttle": { "type": "axis", "negative": ["S"], "positive": ["W"] }
        } }
    }
})";

/// The message of the EngineError that `f` throws, or "" when it throws none.
template <typename F>
std::string ErrorOf(F&& f) {
    // Other exception types pass through and fail the test. An empty result also fails the
    // comparisons below, as they look for a message.
    try {
        f();
    } catch (const EngineError& e) {
        return e.what();
    }
    return "";
}

class ActionMapsTest : public testing::Test {
protected:
    // The second argument is the name that error messages give the source.
    ActionMapsTest() { maps.LoadText(kMaps, "input.json"); }

    void Frame(const std::vector<InputEvent>& events) {
        // The order matters: a new frame has to begin before its events are fed, and the maps read
        // the input once all of them are in.
        input.BeginFrame();
        for (const InputEvent& event : events) input.Feed(event);
        maps.Update();
    }

    Input input;
    // Built from the input object, so it must be declared after it.
    ActionMaps maps{input};
};

// Buttons and axes report their value in x and leave y at 0. Held and pressed are separate: a key
// that goes down and up within one frame is pressed but no longer held.
struct BindingCase {
    const char* name;
    std::vector<InputEvent> events;
    const char* map;
    const char* action;
    bool held;
    bool pressed;
    Vec2 vector;
};

TEST_F(ActionMapsTest, BindingsGiveActionValues) {
    // W and D together point to (1, 1), whose length is about 1.414; scaled back to length one,
    // each part is about 0.7071.
    const float diagonal = 0.70710678f;
    const std::vector<BindingCase> cases = {
        {"key holds a button", {InputEvent::KeyDown("Space")}, "Walk", "Jump", true, true, {1, 0}},
        {"mouse button holds a button",
         {InputEvent::ButtonDown("Left", {})},
         "Walk",
         "Throw",
         true,
         true,
         {1, 0}},
        {"tap within a frame",
         {InputEvent::KeyDown("E"), InputEvent::KeyUp("E")},
         "Talk",
         "Continue",
         false,
         true,
         {0, 0}},
        {"any of several keys", {InputEvent::KeyDown("E")}, "Talk", "Continue", true, true, {1, 0}},
        {"composite is at most length one",
         {InputEvent::KeyDown("W"), InputEvent::KeyDown("D")},
         "Walk",
         "Move",
         true,
         true,
         {diagonal, diagonal}},
        {"opposite keys cancel",
         {InputEvent::KeyDown("A"), InputEvent::KeyDown("D")},
         "Walk",
         "Move",
         false,
         false,
         {0, 0}},
        {"mouse delta times scale",
         {InputEvent::MouseMove({50, 50}, {4, -2})},
         "Walk",
         "Look",
         true,
         true,
         {2, -1}},
        {"wheel drives an axis", {InputEvent::Wheel({0, -2})}, "Walk", "Zoom", true, true, {-2, 0}},
        {"negative key of an axis", {InputEvent::KeyDown("S")}, "Ride", "Throttle", true, true, {-1, 0}},
        {"unbound key does nothing", {InputEvent::KeyDown("Q")}, "Walk", "Jump", false, false, {0, 0}},
    };
    for (const BindingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets go of what the previous case left down. The empty frame that follows settles the
        // actions as idle, so the case's own events count as new presses.
        input.ClearHeld();
        maps.EnableOnly({c.map});
        Frame({});
        Frame(c.events);
        const Action& action = maps.Get(c.map, c.action);
        EXPECT_EQ(action.IsHeld(), c.held);
        EXPECT_EQ(action.WasPressed(), c.pressed);
        // Compared with a small tolerance because scaling the diagonal rounds.
        EXPECT_NEAR(action.Vector().x, c.vector.x, 1e-5f);
        EXPECT_NEAR(action.Vector().y, c.vector.y, 1e-5f);
    }
}

TEST_F(ActionMapsTest, SecondBindingWhileHeldIsNoNewPress) {
    maps.Enable("Talk");
    Action& next = maps.Get("Talk", "Continue");
    Frame({InputEvent::KeyDown("Space")});
    // Space is still down, so the action was already held and the second key adds no press.
    Frame({InputEvent::KeyDown("E")});
    EXPECT_TRUE(next.IsHeld());
    EXPECT_FALSE(next.WasPressed());
    // E still holds the action, so letting go of Space is no release; that comes with the last
    // key.
    Frame({InputEvent::KeyUp("Space")});
    EXPECT_FALSE(next.WasReleased());
    Frame({InputEvent::KeyUp("E")});
    EXPECT_TRUE(next.WasReleased());
}

TEST_F(ActionMapsTest, DisabledMapsReadIdle) {
    maps.EnableOnly({"Walk"});
    // Space would also press "Continue" and W would drive "Throttle", but their maps are off.
    Frame({InputEvent::KeyDown("Space"), InputEvent::KeyDown("W")});
    EXPECT_TRUE(maps.Get("Walk", "Jump").WasPressed());
    const Action& next = maps.Get("Talk", "Continue");
    const Action& throttle = maps.Get("Ride", "Throttle");
    EXPECT_FALSE(next.IsHeld() || next.WasPressed());
    EXPECT_EQ(throttle.Value(), 0.0f);

    // The press that opened the talk is not also the talk's first "continue".
    maps.EnableOnly({"Talk"});
    // From here to the next Frame() nothing is updated, so the switch itself has to set the
    // values: the map turned off reads idle at once.
    EXPECT_TRUE(maps.IsEnabled("Talk"));
    EXPECT_FALSE(maps.IsEnabled("Walk"));
    EXPECT_FALSE(next.WasPressed());
    EXPECT_FALSE(maps.Get("Walk", "Jump").IsHeld());
    EXPECT_EQ(maps.Get("Walk", "Move").Vector(), Vec2(0, 0));

    Frame({InputEvent::KeyUp("Space")});
    // Space was still down when the map was switched on, so letting go counts as a release
    // although its press was not reported. After that a fresh press works as usual.
    EXPECT_TRUE(next.WasReleased());
    Frame({InputEvent::KeyDown("Space")});
    EXPECT_TRUE(next.WasPressed());
}

TEST_F(ActionMapsTest, VirtualControlsDriveActions) {
    maps.Enable("Walk");
    Action& jump = maps.Get("Walk", "Jump");
    Action& move = maps.Get("Walk", "Move");
    Frame({});
    // A virtual value acts at once, without waiting for an update.
    jump.SetVirtual(1.0f);
    move.SetVirtual(Vec2{0.25f, 0.5f});
    EXPECT_TRUE(jump.WasPressed());
    EXPECT_EQ(move.Vector(), Vec2(0.25f, 0.5f));

    // The value stays through later frames until it is cleared, whereas the press is reported for
    // one frame only.
    Frame({});
    EXPECT_TRUE(jump.IsHeld());
    EXPECT_FALSE(jump.WasPressed());
    jump.ClearVirtual();
    EXPECT_TRUE(jump.WasReleased());

    maps.Disable("Walk");
    // The virtual value on "Move" was not cleared, yet a disabled map still reads zero.
    EXPECT_EQ(move.Vector(), Vec2(0, 0));
}

TEST(ActionMapsContent, MistakesNameFileAndPlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The place is a dotted path with list positions, so "keys[0]" is the first key of that
    // action. A near miss such as "Spcae" also gets a suggestion.
    const Case cases[] = {
        {R"({"maps": {"Player": {"actions": {"Jump": {"type": "button", "keys": ["Spcae"]}}}}})",
         R"(input.json: maps.Player.actions.Jump.keys[0]: unknown key "Spcae"; did you mean "Space"?)"},
        {R"({"maps": {"Player": {"actions": {"Aim": {"type": "button", "buttons": ["Rigth"]}}}}})",
         R"(input.json: maps.Player.actions.Aim.buttons[0]: unknown mouse button "Rigth")"},
        {R"({"maps": {"Player": {"actions": {"Move": {"type": "vector", "upp": ["W"]}}}}})",
         R"(input.json: maps.Player.actions.Move: unknown field "upp")"},
        {R"({"maps": {"Player": {"actions": {"Move": {"type": "stick"}}}}})",
         R"(input.json: maps.Player.actions.Move.type: expected "button", "axis" or "vector")"},
        {R"({"maps": {"Car": {"actions": {"Look": {"type": "axis", "source": "mouse delta"}}}}})",
         R"(input.json: maps.Car.actions.Look.source: expected "wheel")"},
        {R"({"maps": {"Player": {}}})", R"(input.json: maps.Player: missing "actions")"},
        {R"({"maps": {)", "input.json: not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Input input;
        ActionMaps maps(input);
        std::string error = ErrorOf([&] { maps.LoadText(c.text, "input.json"); });
        // Looks for the expected text inside the message, so further detail may follow it.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(ActionMapsTest, UnknownMapOrActionNamesTheFile) {
    // Compared in full, which also fixes the order: the maps are listed alphabetically, not as in
    // the file, where Walk comes first.
    EXPECT_EQ(ErrorOf([&] { maps.Enable("Swim"); }),
              R"(input.json: no input map "Swim" (maps: Ride, Talk, Walk))");
    EXPECT_EQ(ErrorOf([&] { maps.Get("Walk", "Jmup"); }),
              R"(input.json: input map "Walk" has no action "Jmup"; did you mean "Jump"?)");
}

TEST(ActionMapsContent, ShippedControlsLoad) {
    Input input;
    ActionMaps maps(input);
    // Reads the controls file that the game uses, so renaming its maps or rebinding W or G there
    // means changing this test too.
    maps.LoadFile(paths::ContentPath("input.json"), "content/input.json");
    // Loading switches no map on; that is left to the caller.
    for (const char* map : {"Player", "UI", "Dialogue", "OnlyLook", "Car"}) EXPECT_FALSE(maps.IsEnabled(map));

    maps.EnableOnly({"Player"});
    input.BeginFrame();
    input.Feed(InputEvent::KeyDown("W"));
    input.Feed(InputEvent::KeyDown("G"));
    maps.Update();
    // Up is positive y, so W alone gives (0, 1).
    EXPECT_EQ(maps.Get("Player", "Move").Vector(), Vec2(0, 1));
    EXPECT_TRUE(maps.Get("Player", "ThrowCoffin").WasPressed());
}

}  // namespace
}  // namespace engine
