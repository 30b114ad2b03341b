// The pilot on the interface showcase: clicking, dragging and typing reach the elements as a player's
// pointer would, and an element that is covered or hidden cannot be clicked.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/input/ActionMaps.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/UiPointerArea.h"
#include "pilot/Pilot.h"

namespace {

using nlohmann::ordered_json;

// Starts the game on the showcase scene at a given window size and drives it through a Pilot, by
// text commands such as "click", "type" and "drag" or by finger calls. Results are read back as
// JSON through paths of the form object:component.field, or from the running game itself. A
// command that cannot be carried out throws PilotFailure, so a plain RunLine is also a check that
// its target could be reached.
pilot::Pilot Showcase(engine::IVec2 size) {
    pilot::PilotOptions options;
    options.scene = "uishowcase";
    options.size = size;
    return pilot::Pilot(options);
}

const std::string kLeft = "Panels/Showcase/Body/Left/";

TEST(UiShowcase, ThePilotClicksTypesAndDragsOnElements) {
    pilot::Pilot p = Showcase({960, 540});
    p.Wait(0.5);
    p.RunLine("click " + kLeft + "Language/English");
    EXPECT_EQ(p.Read(kLeft + "Language/English:UiToggle.isOn"), ordered_json(true));
    // English was the only one clicked, so the two toggles exclude each other.
    EXPECT_EQ(p.Read(kLeft + "Language/Indonesian:UiToggle.isOn"), ordered_json(false));

    p.RunLine("click " + kLeft + "Name");
    EXPECT_EQ(p.Read(kLeft + "Name:UiTextField.focused"), ordered_json(true));
    // Moves the caret behind the text already there, so that the typed characters are appended.
    p.RunLine("press End");
    p.RunLine("type Ñoño!");
    // "Pak Budi <3" is 11 characters, so four of the five typed ones fit and the "!" is dropped.
    // The "<" stays in the text as typed.
    EXPECT_EQ(p.Read(kLeft + "Name:UiTextField.text"), ordered_json("Pak Budi <3Ñoño"))
        << "15 characters at most";

    std::vector<std::string> dropped;
    engine::SceneObject* slot = p.Game().GetWorld().Find("Panels/Showcase/Body/Right/Inventory/Slot8");
    ASSERT_NE(slot, nullptr);
    auto hearing = slot->GetComponent<engine::ui::UiDropTarget>()->OnDrop.Subscribe(
        [&](engine::Ref<engine::SceneObject> item) { dropped.push_back(item->Name()); });
    p.RunLine("drag Panels/Showcase/Body/Right/Inventory/Slot0 Panels/Showcase/Body/Right/Inventory/Slot8");
    EXPECT_EQ(dropped, std::vector<std::string>{"Slot0"});

    ordered_json stick = p.Read("Hud/Stick:UiRect.screenArea");
    // The area is read as x, y, width and height, so the centre is the corner plus half the size.
    engine::Vec2 centre{stick[0].get<float>() + stick[2].get<float>() / 2,
                        stick[1].get<float>() + stick[3].get<float>() / 2};
    p.FingerDown(1, centre);
    p.FingerMove(1, centre + engine::Vec2{0, 60});
    // The action is read after a frame, so that the finger's new position has gone through the
    // input maps.
    p.Frame();
    const engine::Action& move = p.Game().Actions().Get("Player", "Move");
    EXPECT_GT(move.Vector().y, 0.5f) << "the stick drives the move action";
    EXPECT_TRUE(p.Game().GetInput().Fingers().empty()) << "the stick's finger is the interface's";
    p.FingerUp(1, centre);
    p.Frame();
    EXPECT_EQ(move.Vector(), engine::Vec2{0});

    p.RunLine("click Panels/Showcase/Header/Close");
    // Gives the panel time to close before its active flag is read.
    p.Wait(0.5);
    EXPECT_EQ(p.Read("Panels/Showcase:active"), ordered_json(false));
    EXPECT_THROW(p.RunLine("click Panels/Showcase/Header/Close"), pilot::PilotFailure);
}

TEST(UiShowcase, AnElementBehindAnotherCannotBeClicked) {
    pilot::Pilot p = Showcase({960, 540});
    p.Wait(0.5);
    // Stands outside the try, so the test fails here if the button could not be clicked even
    // before the panel grows.
    p.RunLine("click Hud/Menu/Bag");
    // Almost the full 1920 × 1080 reference size, so the panel now lies over the menu button.
    p.RunLine("set Panels/Showcase:UiRect.size [1900, 1060]");
    // Caught by hand instead of with EXPECT_THROW, because the message must also name the element
    // in the way.
    try {
        p.RunLine("click Hud/Menu/Bag");
        ADD_FAILURE() << "clicked through the panel";
    } catch (const pilot::PilotFailure& e) {
        EXPECT_NE(std::string(e.what()).find("is covered by Panels/Showcase"), std::string::npos) << e.what();
    }
}

}  // namespace
