// The pointer: what a click reaches, what the game still hears, dragging onto drop targets, several
// fingers at once, typing into a field and scrolling a list.

#include <gtest/gtest.h>

#include <functional>

#include "UiScene.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiJoystick.h"
#include "engine/ui/UiPointerArea.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTextField.h"

namespace {

using engine::InputEvent;
using engine::Vec2;

// Builds a small canvas from JSON in every test, feeds it mouse, finger, wheel or key events by
// hand, and compares what the elements report with what passes on to the game's input. Send offers
// an event to the interface first and returns true only when the game's input received it too, so
// EXPECT_FALSE around a Send means that the interface kept the event. Click is a move, a press and
// a release, and its result speaks for the press alone. Load and Frame run a layout, while Send
// does not. At the default 1920 × 1080 screen one canvas unit is one pixel, and y grows upwards.
TEST(UiPointer, OnlyAnUncoveredInteractableButtonHearsTheClick) {
    struct Case {
        const char* name;
        // Changes the freshly loaded scene before the click. Cover and Hint start inactive, so a
        // case switches on only the one it needs.
        std::function<void(uitest::UiScene&)> arrange;
        Vec2 at;  ///< Where the click lands; (0, 0): the button's centre.
        int clicks;
        // Separate from `clicks`, because a press can be lost to both sides: a covered or locked
        // button does not fire, yet the press still does not fall through to the world.
        bool gameHearsIt;
    };
    // The last case also shows that a rect alone does not catch the pointer: Group is stretched
    // over the whole canvas, but (50, 50) still reaches the game.
    const Case cases[] = {
        {"a plain click", [](uitest::UiScene&) {}, {}, 1, false},
        {"covered by a card",
         [](uitest::UiScene& s) { s.Object("Canvas/Cover").SetActive(true); },
         {},
         0,
         false},
        {"not interactable",
         [](uitest::UiScene& s) { s.Get<engine::ui::UiButton>("Canvas/Group/Ok").interactable = false; },
         {},
         0,
         false},
        {"in a locked group",
         [](uitest::UiScene& s) { s.Get<engine::ui::UiCanvasGroup>("Canvas/Group").interactable = false; },
         {},
         0,
         false},
        {"under a hint that lets the pointer through",
         [](uitest::UiScene& s) { s.Object("Canvas/Hint").SetActive(true); },
         {},
         1,
         false},
        {"beside it, in the world", [](uitest::UiScene&) {}, {50, 50}, 0, true},
    };
    for (const Case& c : cases) {
        uitest::UiScene scene;
        // Cover and Hint come after Group in the list, so they lie on top of the button once
        // active. Hint fills the canvas with a panel, and only its group's blocksPointer false
        // lets the click through to Ok.
        scene.Load(uitest::Canvas(R"([
            {"name": "Group", "components": {"UiRect": {"anchor": "stretch", "size": [0, 0]}, "UiCanvasGroup": {}},
             "children": [{"name": "Ok", "components": {"UiRect": {"size": [200, 80]}, "UiButton": {}}}]},
            {"name": "Cover", "active": false, "components": {"UiRect": {"size": [400, 400]}, "UiPanel": {}}},
            {"name": "Hint", "active": false,
             "components": {"UiRect": {"anchor": "stretch", "size": [0, 0]}, "UiCanvasGroup": {"blocksPointer": false}},
             "children": [{"name": "Shade", "components": {"UiRect": {"anchor": "stretch", "size": [0, 0]},
                                                           "UiPanel": {"style": "hint"}}}]}
        ])"));
        int clicks = 0;
        auto counting =
            scene.Get<engine::ui::UiButton>("Canvas/Group/Ok").OnClick.Subscribe([&] { ++clicks; });
        c.arrange(scene);
        // Load has laid out the scene before `arrange` changed it, so another frame is needed for
        // a newly shown Cover or Hint to have its place when the click arrives.
        scene.Frame();
        Vec2 at = c.at == Vec2{0} ? scene.Centre("Canvas/Group/Ok") : c.at;
        EXPECT_EQ(scene.Click(at), c.gameHearsIt) << c.name;
        EXPECT_EQ(clicks, c.clicks) << c.name;
        // Holds in both outcomes: the game hears the press and its release, or neither. A press
        // passed on without its release would leave the button held here.
        EXPECT_EQ(scene.input.IsButtonHeld("Left"), false) << c.name;
    }
}

TEST(UiPointer, AClickLetGoOffTheButtonDoesNotCount) {
    uitest::UiScene scene;
    scene.Load(
        uitest::Canvas(R"([{"name": "Ok", "components": {"UiRect": {"size": [200, 80]}, "UiButton": {}}}])"));
    int clicks = 0;
    auto counting = scene.Get<engine::ui::UiButton>("Canvas/Ok").OnClick.Subscribe([&] { ++clicks; });
    // Taken once and reused, so the later points are measured from where the press landed.
    Vec2 centre = scene.Centre("Canvas/Ok");
    scene.Send(InputEvent::ButtonDown("Left", centre));
    EXPECT_TRUE(scene.Get<engine::ui::UiButton>("Canvas/Ok").Pressed());
    // The button is 200 wide and reaches 100 to either side of its centre, so 400 to the right is
    // well outside it.
    scene.Send(InputEvent::MouseMove(centre + Vec2{400, 0}, {400, 0}));
    EXPECT_FALSE(scene.Get<engine::ui::UiButton>("Canvas/Ok").Pressed());
    // Pressed() has turned false, but the press began on the interface, which keeps the mouse
    // until the release. The release is therefore withheld from the game as well, although nothing
    // lies under it.
    EXPECT_TRUE(scene.ui.PointerOverInterface()) << "the interface still holds the mouse";
    EXPECT_FALSE(scene.Send(InputEvent::ButtonUp("Left", centre + Vec2{400, 0})));
    EXPECT_EQ(clicks, 0);
}

TEST(UiPointer, DraggingCarriesAnElementOntoADropTarget) {
    uitest::UiScene scene;
    scene.Load(uitest::Canvas(R"([
        {"name": "Flower", "components": {"UiRect": {"anchor": "bottomLeft", "offset": [100, 480], "size": [120, 120]},
                                          "UiPanel": {"style": "slot"}, "UiPointerArea": {}}},
        {"name": "Slot", "components": {"UiRect": {"anchor": "right", "offset": [-100, 0], "size": [120, 120]},
                                        "UiPanel": {"style": "slot"}, "UiDropTarget": {}}}
    ])"));
    auto& flower = scene.Get<engine::ui::UiPointerArea>("Canvas/Flower");
    std::vector<std::string> heard;
    // Gathers the handlers so that they live as long as the test. They write to `heard`, which is
    // declared first and so is destroyed after them.
    engine::Subscriptions subscriptions;
    // OnDrag adds nothing to `heard`, so the expected lists do not depend on how many moves a drag
    // is made of.
    subscriptions += flower.OnBeginDrag.Subscribe([&](Vec2) { heard.push_back("begin"); });
    // The dragged element follows the pointer, so it lies under it when it is let go.
    subscriptions += flower.OnDrag.Subscribe(
        [&](Vec2 at, Vec2) { scene.Get<engine::ui::UiRect>("Canvas/Flower").offset = at - Vec2{60}; });
    subscriptions += flower.OnEndDrag.Subscribe([&](Vec2) { heard.push_back("end"); });
    subscriptions += flower.OnClick.Subscribe([&](Vec2) { heard.push_back("click"); });
    subscriptions += scene.Get<engine::ui::UiDropTarget>("Canvas/Slot")
                         .OnDrop.Subscribe([&](engine::Ref<engine::SceneObject> dropped) {
                             heard.push_back("dropped " + dropped->Name());
                         });

    // Both centres are read before the drag starts, since the OnDrag handler moves the flower.
    Vec2 from = scene.Centre("Canvas/Flower"), to = scene.Centre("Canvas/Slot");
    scene.Send(InputEvent::ButtonDown("Left", from));
    // The path is split into two equal moves, so the drag goes on over a step that is not its
    // first: halfway, then onto the slot.
    scene.Send(InputEvent::MouseMove((from + to) * 0.5f, (to - from) * 0.5f));
    scene.Send(InputEvent::MouseMove(to, (to - from) * 0.5f));
    scene.Send(InputEvent::ButtonUp("Left", to));
    // The order matters: the dragged element hears the end before the target hears the drop. No
    // "click" follows a release that ended a drag.
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "end", "dropped Flower"}));

    heard.clear();
    // Puts the flower back at its starting offset. The frame after it lays the flower out there,
    // so that Centre gives the place to press.
    scene.Get<engine::ui::UiRect>("Canvas/Flower").offset = {100, 480};
    scene.Frame();
    Vec2 now = scene.Centre("Canvas/Flower");
    scene.Send(InputEvent::ButtonDown("Left", now));
    // A single move is enough to begin a drag. (900, 100) lies far from the slot at the right
    // edge, so the drag ends without a drop.
    scene.Send(InputEvent::MouseMove(Vec2{900, 100}, Vec2{900, 100} - now));
    scene.Send(InputEvent::ButtonUp("Left", Vec2{900, 100}));
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "end"})) << "nothing to drop onto";

    heard.clear();
    now = scene.Centre("Canvas/Flower");
    scene.Send(InputEvent::ButtonDown("Left", now));
    // Two pixels are too few to begin a drag, so neither "begin" nor "end" is heard. The release
    // counts as a click although it is not exactly where the press was.
    scene.Send(InputEvent::ButtonUp("Left", now + Vec2{2, 0}));
    EXPECT_EQ(heard, (std::vector<std::string>{"click"})) << "a press that hardly moves is a click";
}

TEST(UiPointer, TwoFingersSteerTheJoystickAndLookAroundAtOnce) {
    uitest::UiScene scene;
    // The stick spans 40 to 280 on both axes, with its centre at (160, 160). Look takes the right
    // half of the screen, from x = 960, at full height, so the two do not overlap.
    scene.Load(uitest::Canvas(R"([
        {"name": "Stick", "components": {"UiRect": {"anchor": "bottomLeft", "offset": [40, 40], "size": [240, 240]},
                                         "UiJoystick": {}}},
        {"name": "Look", "components": {"UiRect": {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "size": [0, 0]},
                                        "UiPointerArea": {"dragAtPress": true}}}
    ])"));
    const auto& stick = scene.Get<engine::ui::UiJoystick>("Canvas/Stick");
    // Holds the deltas only, to prove that moves of the stick's finger do not leak into the look
    // area.
    std::vector<Vec2> looks;
    auto looking =
        scene.Get<engine::ui::UiPointerArea>("Canvas/Look").OnDrag.Subscribe([&](Vec2, Vec2 delta) {
            looks.push_back(delta);
        });

    EXPECT_FALSE(scene.Send(InputEvent::FingerDown(1, {160, 160})));
    EXPECT_TRUE(stick.Touched());
    EXPECT_FALSE(scene.Send(InputEvent::FingerDown(2, {1500, 500})));
    // 120 to the right of the centre is half the stick's size, which gives a full deflection of 1.
    scene.Send(InputEvent::FingerMove(1, {280, 160}));
    EXPECT_NEAR(stick.Direction().x, 1, 1e-4f);
    EXPECT_NEAR(stick.Direction().y, 0, 1e-4f);
    // The event carries a position and no delta, so the step is worked out from this finger's own
    // last point: (1550, 520) less (1500, 500) is (50, 20).
    scene.Send(InputEvent::FingerMove(2, {1550, 520}));
    // This point is 740 above the centre and far outside the stick's square. The finger belongs to
    // the stick from its press on, so it goes on steering, and the direction stays at length 1.
    scene.Send(InputEvent::FingerMove(1, {160, 900}));
    EXPECT_NEAR(stick.Direction().y, 1, 1e-4f) << "held to the edge however far the finger goes";
    EXPECT_EQ(looks, (std::vector<Vec2>{{50, 20}}));

    // (700, 800) is left of Look and above the stick.
    EXPECT_TRUE(scene.Send(InputEvent::FingerDown(3, {700, 800}))) << "a finger on no element is the game's";
    EXPECT_TRUE(scene.ui.FingerTaken(1));
    EXPECT_TRUE(scene.ui.FingerTaken(2));
    EXPECT_FALSE(scene.ui.FingerTaken(3));
    // Asserted rather than expected, because front() on an empty list is undefined. The two
    // fingers held by the interface must not appear here.
    ASSERT_EQ(scene.input.Fingers().size(), 1u);
    EXPECT_EQ(scene.input.Fingers().front().id, 3);

    // Lifting one finger resets the stick alone. The other finger's drag goes on until its own
    // release.
    scene.Send(InputEvent::FingerUp(1, {160, 900}));
    EXPECT_FALSE(stick.Touched());
    EXPECT_EQ(stick.Direction(), Vec2{0});
    EXPECT_TRUE(scene.Get<engine::ui::UiPointerArea>("Canvas/Look").Dragging());
    scene.Send(InputEvent::FingerUp(2, {1550, 520}));
    EXPECT_FALSE(scene.Get<engine::ui::UiPointerArea>("Canvas/Look").Dragging());
}

TEST(UiPointer, AFocusedFieldTakesTheKeysAndCountsCharacters) {
    uitest::UiScene scene;
    scene.Load(uitest::Canvas(
        R"([{"name": "Name", "components": {"UiRect": {"size": [500, 80]}, "UiTextField": {"maxLength": 5}}}])"));
    auto& field = scene.Get<engine::ui::UiTextField>("Canvas/Name");
    std::string submitted;
    auto submitting = field.OnSubmit.Subscribe([&](std::string text) { submitted = text; });

    // The click gives the field the focus, and with it text entry is switched on in the input.
    // Losing the focus switches it off again.
    scene.Click(scene.Centre("Canvas/Name"));
    EXPECT_TRUE(field.Focused());
    EXPECT_TRUE(scene.input.IsTextEntryOn());
    EXPECT_FALSE(scene.Send(InputEvent::Text("Budi")));
    // Four characters are in and the limit is five, so the first É fits and the second is dropped.
    // The event is kept from the game even though only part of it was used.
    EXPECT_FALSE(scene.Send(InputEvent::Text("ÉÉ")));
    EXPECT_EQ(field.text, "BudiÉ") << "five characters, though seven bytes";
    EXPECT_FALSE(scene.Send(InputEvent::KeyDown("W")));
    EXPECT_FALSE(scene.input.IsKeyHeld("W")) << "keys typed into the field never move the player";
    // Takes off one whole character, the É, and not a single byte.
    scene.Send(InputEvent::KeyDown("Backspace"));
    EXPECT_EQ(field.text, "Budi");
    // Submits the text and also gives up the focus, which is why the W further down reaches the
    // game.
    scene.Send(InputEvent::KeyDown("Enter"));
    EXPECT_EQ(submitted, "Budi");
    EXPECT_FALSE(field.Focused());
    EXPECT_FALSE(scene.input.IsTextEntryOn());
    EXPECT_TRUE(scene.Send(InputEvent::KeyDown("W")));

    // Escape lets go of the field and still reaches the game, which closes what holds the field.
    scene.Click(scene.Centre("Canvas/Name"));
    ASSERT_TRUE(field.Focused());
    EXPECT_TRUE(scene.Send(InputEvent::KeyDown("Escape")));
    EXPECT_FALSE(field.Focused());
    EXPECT_TRUE(scene.input.IsKeyHeld("Escape"));
}

TEST(UiPointer, AScrolledListClipsWhatLiesOutsideIt) {
    std::string rows;
    // A comma goes before every row but the first. The rows have width 0 and get their width from
    // the column's stretch.
    for (int i = 0; i < 8; ++i)
        rows += std::string(i ? "," : "") + R"({"name": "Row)" + std::to_string(i) +
                R"(", "components": {"UiRect": {"size": [0, 100]}, "UiButton": {}}})";
    uitest::UiScene scene;
    // The window is 300 high and eight rows of 100 need at least 800, so the list has to scroll.
    // Rows grows to the height of its children through its fit.
    scene.Load(uitest::Canvas(R"([{"name": "List", "components": {
        "UiRect": {"size": [400, 300]}, "UiScrollView": {"content": "Canvas/List/Rows", "wheelStep": 100}},
        "children": [{"name": "Rows", "components": {
            "UiRect": {"anchor": "stretchTop", "size": [0, 0], "fit": "height"},
            "UiLayout": {"direction": "column", "crossAlign": "stretch"}},
            "children": [)" + rows +
                              "]}]}]"));
    int clicks = 0;
    auto counting =
        scene.Get<engine::ui::UiButton>("Canvas/List/Rows/Row4").OnClick.Subscribe([&] { ++clicks; });
    std::string reason;
    Vec2 at;
    // Four rows of 100 stand above Row4, so it starts at least 400 down, below the window's 300.
    // Locate then returns false and fills in `reason`.
    EXPECT_FALSE(scene.ui.Locate(scene.Object("Canvas/List/Rows/Row4"), at, reason));
    EXPECT_EQ(reason, "is off screen or scrolled out of view");
    scene.Click(scene.Centre("Canvas/List/Rows/Row4"));
    EXPECT_EQ(clicks, 0) << "a row outside the list's window cannot be clicked";

    // A wheel event carries no position, so the pointer must already be over the list for it to
    // scroll.
    scene.Send(InputEvent::MouseMove(scene.Centre("Canvas/List"), {0, 0}));
    EXPECT_FALSE(scene.Send(InputEvent::Wheel({0, -3})));
    // Three notches down at a wheelStep of 100 make 300, which brings Row4 into the window.
    EXPECT_EQ(scene.Get<engine::ui::UiScrollView>("Canvas/List").Position().y, 300);
    // Lays the rows out at the new scroll position before Locate looks for Row4 again.
    scene.Frame();
    ASSERT_TRUE(scene.ui.Locate(scene.Object("Canvas/List/Rows/Row4"), at, reason)) << reason;
    scene.Click(at);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
