// The pilot's pointer and keys on interface elements: clicking, dragging and typing reach them as a
// player's pointer would, and an element that is covered or hidden cannot be clicked. The scene is the
// test's own, laid over the shipped content in a temporary folder.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/input/ActionMaps.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/UiPointerArea.h"
#include "pilot/Pilot.h"
#include "tools/ContentWithScene.h"

namespace {

using nlohmann::ordered_json;

// The bag button and the stick of a heads-up display, and a card with a language choice, a name field,
// item slots that take drops and a close button.
constexpr const char* kScene = R"({"objects": [
    {"name": "Camera", "position": [0, 2, -6], "components": {"VirtualCamera": {}}},
    {"name": "Hud", "components": {"Canvas": {"sortOrder": 0}}, "children": [
        {"name": "Menu", "components": {"UiRect": {"anchor": "topRight", "offset": [-36, -26], "fit": "both"},
                                         "UiLayout": {"direction": "row"}},
         "children": [{"name": "Bag", "template": "ui/roundButton"}]},
        {"name": "Stick", "components": {"UiRect": {"anchor": "bottomLeft", "offset": [56, 56], "size": [250, 250]},
                                          "UiJoystick": {"action": "Player/Move"}}}]},
    {"name": "Panels", "components": {"Canvas": {"sortOrder": 10}}, "children": [
        {"name": "Showcase", "components": {"UiRect": {"size": [1240, 760]}, "UiPanel": {"style": "card"}, "UiPopIn": {}},
         "children": [
            {"name": "Header", "components": {"UiRect": {"anchor": "stretchTop", "size": [-28, 104], "offset": [0, -14]}},
             "children": [{"name": "Close", "template": "ui/roundButton", "components": {
                 "UiRect": {"anchor": "right", "offset": [-16, 0], "size": [68, 68]},
                 "UiButton": {"OnClick": [{"object": "Panels/Showcase", "call": "UiPopIn.PopOut"}]}}}]},
            {"name": "Body", "components": {"UiRect": {"anchor": "stretch", "size": [-72, -176], "offset": [0, -52]},
                                             "UiLayout": {"direction": "row", "spacing": [44, 0], "crossAlign": "stretch"}},
             "children": [
                {"name": "Left", "components": {"UiRect": {"size": [0, 0], "grow": 1},
                                                 "UiLayout": {"direction": "column", "spacing": [0, 20], "crossAlign": "stretch"}},
                 "children": [
                    {"name": "Language", "components": {"UiRect": {"size": [0, 72]}, "UiToggleGroup": {},
                                                         "UiLayout": {"direction": "row", "crossAlign": "stretch"}},
                     "children": [
                        {"name": "Indonesian", "template": "ui/toggle", "components": {"UiRect": {"grow": 1, "size": [0, 0]},
                            "UiToggle": {"look": "button", "isOn": true, "group": "Panels/Showcase/Body/Left/Language"}}},
                        {"name": "English", "template": "ui/toggle", "components": {"UiRect": {"grow": 1, "size": [0, 0]},
                            "UiToggle": {"look": "button", "group": "Panels/Showcase/Body/Left/Language"}}}]},
                    {"name": "Name", "components": {"UiRect": {"size": [0, 76]},
                                                     "UiTextField": {"text": "Pak Budi <3", "maxLength": 15}}}]},
                {"name": "Right", "components": {"UiRect": {"size": [0, 0], "grow": 1}}, "children": [
                    {"name": "Inventory", "components": {"UiRect": {"size": [560, 216]},
                        "UiLayout": {"direction": "grid", "cellSize": [100, 100], "spacing": [17, 16], "columns": 5}},
                     "children": [
                        {"name": "Slot{i}", "repeat": {"count": 10}, "components": {"UiRect": {"size": [100, 100]},
                            "UiPanel": {"style": "slot"}, "UiPointerArea": {}, "UiDropTarget": {}}}]}]}]}]}]}
]})";

// The scene name must match the one given to ContentWithScene, which writes the scene under that
// name for the pilot to load.
pilot::PilotOptions Widgets(engine::IVec2 size) {
    pilot::PilotOptions options;
    options.scene = "widgets";
    options.size = size;
    return options;
}

// Ends in a slash so that the tests can append a child's name directly.
const std::string kLeft = "Panels/Showcase/Body/Left/";

// One running game goes through all the steps in order, from the toggles to closing the card. The
// close has to stay last, because everything else on the card is out of reach after it.
TEST(PilotPointer, ClicksTypesAndDragsOnElements) {
    // Made before the pilot, which loads its scene from this folder, and therefore destroyed after
    // it.
    pilottest::ContentWithScene content("widgets", kScene);
    pilot::Pilot p(Widgets({960, 540}));
    // Gives the card half a second to pop in and the layout time to settle, so the first click
    // finds the elements at their final places.
    p.Wait(0.5);
    // Indonesian starts switched on, and both toggles belong to one group, so switching English on
    // must switch the other off.
    p.RunLine("click " + kLeft + "Language/English");
    EXPECT_EQ(p.Read(kLeft + "Language/English:UiToggle.isOn"), ordered_json(true));
    EXPECT_EQ(p.Read(kLeft + "Language/Indonesian:UiToggle.isOn"), ordered_json(false));

    p.RunLine("click " + kLeft + "Name");
    EXPECT_EQ(p.Read(kLeft + "Name:UiTextField.focused"), ordered_json(true));
    // Moves the caret behind the existing text, so that what is typed is appended whatever place
    // the click gave the caret.
    p.RunLine("press End");
    p.RunLine("type Ñoño!");
    // "Pak Budi <3" has 11 characters, which leaves room for 4 of the 5 typed, and the "!" is
    // dropped. The limit counts characters, not bytes: the accented letters take two bytes each in
    // UTF-8, so a limit of 15 bytes would have cut the text sooner.
    EXPECT_EQ(p.Read(kLeft + "Name:UiTextField.text"), ordered_json("Pak Budi <3Ñoño"))
        << "15 characters at most";

    std::vector<std::string> dropped;
    engine::SceneObject* slot = p.Game().GetWorld().Find("Panels/Showcase/Body/Right/Inventory/Slot8");
    ASSERT_NE(slot, nullptr);
    // The subscription is held in a local declared after `dropped`, so it ends before the list
    // that its callback writes to.
    auto hearing = slot->GetComponent<engine::ui::UiDropTarget>()->OnDrop.Subscribe(
        [&](engine::Ref<engine::SceneObject> item) { dropped.push_back(item->Name()); });
    // The grid has 5 columns, so the drag goes from the first slot of the upper row to the fourth
    // of the lower one. The target hears the dragged element, and exactly once.
    p.RunLine("drag Panels/Showcase/Body/Right/Inventory/Slot0 Panels/Showcase/Body/Right/Inventory/Slot8");
    EXPECT_EQ(dropped, std::vector<std::string>{"Slot0"});

    // The area reads as x, y, width and height, so half the size is added to the corner to reach
    // the middle of the stick.
    ordered_json stick = p.Read("Hud/Stick:UiRect.screenArea");
    engine::Vec2 centre{stick[0].get<float>() + stick[2].get<float>() / 2,
                        stick[1].get<float>() + stick[3].get<float>() / 2};
    // The same finger number has to be used for down, move and up, as the stick follows one finger
    // from press to release. The frame after the move lets the game take the input in before the
    // action is read.
    p.FingerDown(1, centre);
    p.FingerMove(1, centre + engine::Vec2{0, 60});
    p.Frame();
    // Held by reference, so the check after the release reads the action's new value without
    // asking for it again.
    const engine::Action& move = p.Game().Actions().Get("Player", "Move");
    EXPECT_GT(move.Vector().y, 0.5f) << "the stick drives the move action";
    EXPECT_TRUE(p.Game().GetInput().Fingers().empty()) << "the stick's finger is the interface's";
    p.FingerUp(1, centre);
    p.Frame();
    EXPECT_EQ(move.Vector(), engine::Vec2{0});

    // The scene wires this button to the card's PopOut, so the click tests the whole way from the
    // pointer to the call.
    p.RunLine("click Panels/Showcase/Header/Close");
    // The card leaves over a short time and becomes inactive at the end. The second click must
    // then fail, because its button is hidden along with the card.
    p.Wait(0.5);
    EXPECT_EQ(p.Read("Panels/Showcase:active"), ordered_json(false));
    EXPECT_THROW(p.RunLine("click Panels/Showcase/Header/Close"), pilot::PilotFailure);
}

TEST(PilotPointer, AnElementBehindAnotherCannotBeClicked) {
    pilottest::ContentWithScene content("widgets", kScene);
    pilot::Pilot p(Widgets({960, 540}));
    p.Wait(0.5);
    // This first click has to succeed: it shows that the button can be reached while the card has
    // its usual size, so the later failure comes from the covering alone.
    p.RunLine("click Hud/Menu/Bag");
    // The card grows from 1240 by 760 until it reaches over the corner with the bag button. Its
    // canvas has sort order 10 against the 0 of the heads-up display, so it lies in front.
    p.RunLine("set Panels/Showcase:UiRect.size [1900, 1060]");
    try {
        p.RunLine("click Hud/Menu/Bag");
        ADD_FAILURE() << "clicked through the panel";
    } catch (const pilot::PilotFailure& e) {
        // The text is checked as well as the type, since a PilotFailure is also thrown for other
        // reasons, such as a hidden element. The message has to name the element that is in the
        // way.
        EXPECT_NE(std::string(e.what()).find("is covered by Panels/Showcase"), std::string::npos) << e.what();
    }
}

}  // namespace
