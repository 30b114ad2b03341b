// The coffin guide on the shipped grounds: picking up a coffin with no grave ready warns on the
// heads-up display; with a dug grave the arrow over the keeper turns to it and the metres beside it
// count down as he walks there; throwing the coffin puts the warning away and gives the arrow back to
// the quest at hand.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "pilot/Pilot.h"
#include "player/ThrownObjectController.h"

namespace {

using nlohmann::ordered_json;

engine::Vec3 Flat(engine::Vec3 v) {
    return {v.x, 0, v.z};
}

int Metres(const pilot::Pilot& p) {
    const std::string text = p.Read("Player/Guide/Label/Distance/Text:UiLabel.text").get<std::string>();
    EXPECT_EQ(text.back(), 'm') << text;
    return std::stoi(text);
}

/// A coffin lying on the ground, picked up as the player does with E.
void PickUpDroppedCoffin(pilot::Pilot& p) {
    engine::SceneObject& dropped = p.Game().GetWorld().CreateObject("Dropped");
    auto& coffin = dropped.AddComponent<TamrokCode::Player::ThrownObjectController>();
    coffin.hasLanded = true;
    coffin.PickByPlayer();
    p.Wait(0.3);
    ASSERT_EQ(p.Read("Player_JenazahHandler.isHoldingJenazah"), ordered_json(true));
}

TEST(CoffinGuide, WarnsWithoutAGraveAndPointsTheWayToTheBookedOne) {
    pilot::PilotOptions options;
    options.scene = "gameplay";
    options.size = {640, 360};
    options.quality = engine::render::RenderQuality::Low;
    pilot::Pilot p(options);
    p.Until([&] { return p.Read("InsertPlayerName/Card/Field:active").get<bool>(); }, 5, "the name card");
    p.Wait(0.5);
    p.Type("Sari");
    p.Click("InsertPlayerName/Card/Ok");
    p.Wait(0.5);

    PickUpDroppedCoffin(p);
    EXPECT_EQ(p.Read("Hud/GuideWarning:active"), ordered_json(true));
    EXPECT_EQ(p.Read("Player/Guide:active"), ordered_json(false)) << "nothing to point at";
    p.Press("G");
    p.Wait(0.5);
    EXPECT_EQ(p.Read("Hud/GuideWarning:active"), ordered_json(false)) << "the throw ends the warning";

    p.Call("Plot1/Grave1:Interactable_Lahat.SetUnlockLahat", {});
    p.Call("Plot1/Grave1:Interactable_Lahat.SetDigged", {});
    PickUpDroppedCoffin(p);
    EXPECT_EQ(p.Read("Hud/GuideWarning:active"), ordered_json(false));
    ASSERT_EQ(p.Read("Player/Guide:active"), ordered_json(true));
    engine::World& world = p.Game().GetWorld();
    const engine::Vec3 grave = world.Find("Plot1/Grave1")->Position();
    const engine::SceneObject& keeper = *world.Find("Player");
    const engine::SceneObject& arrow = *world.Find("Player/Guide/Arrow");
    EXPECT_GT(arrow.Position().y, keeper.Position().y + 2.5f) << "over the coffin he holds up";
    EXPECT_GT(
        glm::dot(glm::normalize(Flat(arrow.Forward())), glm::normalize(Flat(grave - keeper.Position()))),
        0.999f);
    const int far = Metres(p);
    EXPECT_EQ(far, static_cast<int>(std::lround(glm::distance(grave, keeper.Position()))));

    // Turning him away leaves the arrow on the grave.
    p.Look("Plot2/Grave1");
    p.Hold("W");
    p.Wait(0.8);
    p.Release("W");
    p.Wait(0.2);
    EXPECT_GT(
        glm::dot(glm::normalize(Flat(arrow.Forward())), glm::normalize(Flat(grave - keeper.Position()))),
        0.999f);

    p.Walk("Plot1/Grave1");
    EXPECT_LT(Metres(p), far - 5);
    p.Press("G");
    p.Wait(0.5);
    // Let go, the one arrow points for the quest at hand again, no longer to the grave.
    EXPECT_NE(p.Read("Player/Guide:UIGuideDistance.targetTransform"), ordered_json("Plot1/Grave1"));
}

}  // namespace
