// The on-screen controls of touch play leave the heads-up display's buttons free at every window size:
// no round button of the walking or riding controls covers the row of panel buttons at the bottom
// right, the quick slots or the balances.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "pilot/Pilot.h"

namespace {

bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The laid-out children of `path` that draw a button of their own.
std::vector<engine::SceneObject*> Buttons(engine::World& world, const std::string& path) {
    std::vector<engine::SceneObject*> found;
    if (engine::SceneObject* parent = world.Find(path))
        for (engine::SceneObject* child : parent->Children()) found.push_back(child);
    return found;
}

TEST(TouchLayout, NoTouchButtonCoversAHeadsUpButtonAtAnySize) {
    for (engine::IVec2 size :
         {engine::IVec2{960, 540}, engine::IVec2{2560, 1080}, engine::IVec2{1440, 1080}}) {
        pilot::PilotOptions options;
        options.scene = "gameplay";
        options.device = "mobile";
        options.size = size;
        options.draw = false;
        pilot::Pilot p(options);
        p.Wait(1.5);
        p.RunLine("type Budi");
        p.RunLine("press Enter");
        p.Wait(1);
        // By the scooter, where the use button offers a ride.
        p.RunLine("walk Riding/Use");
        engine::World& world = p.Game().GetWorld();
        std::vector<engine::SceneObject*> hud = Buttons(world, "Hud/Bag");
        for (engine::SceneObject* slot : Buttons(world, "Hud/QuickSlots")) hud.push_back(slot);
        for (engine::SceneObject* balance : Buttons(world, "Hud/Balances")) hud.push_back(balance);
        ASSERT_GE(hud.size(), 5u);

        // The other controls are shown too (those the game hides at once are skipped), as the moments
        // that call for each can come together.
        std::vector<engine::SceneObject*> touch = Buttons(world, "TouchControls/Controls/Buttons");
        for (engine::SceneObject* button : Buttons(world, "VehicleControls/Controls/Right"))
            touch.push_back(button);
        world.Find("VehicleControls")->SetActive(true);
        world.Find("VehicleControls/Controls")->SetActive(true);
        for (engine::SceneObject* button : touch)
            if (button->Name() != "Use") button->SetActive(true);
        p.Wait(0.1);

        for (engine::SceneObject* button : touch) {
            const auto* rect = button->GetComponent<engine::ui::UiRect>();
            if (button->Name() == "Use") {
                ASSERT_TRUE(rect && rect->Shown()) << "the ride is offered";
            }
            if (!rect || !rect->Shown()) continue;
            for (engine::SceneObject* other : hud) {
                const auto* covered = other->GetComponent<engine::ui::UiRect>();
                if (!covered || !covered->Shown()) continue;
                EXPECT_FALSE(Overlap(rect->ScreenArea(), covered->ScreenArea()))
                    << button->Path() << " covers " << other->Path() << " at " << size.x << "x" << size.y;
            }
        }
    }
}

}  // namespace
