#pragma once
// What every journey shares: a pilot on the shipped content, with the seed and frame rate taken from
// JOURNEY_SEED and JOURNEY_FPS, and a screenshot at each stage when JOURNEY_SHOTS names a folder.
// Frames are drawn only with JOURNEY_SHOTS or JOURNEY_DRAW set; otherwise the game runs undrawn.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/render/SceneRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "graveyard/hearse/Panel_PenerimaanTamu.h"
#include "pilot/Pilot.h"

namespace journeys {

/// Who comes to the cemetery besides the hearses.
enum class Visitors {
    /// A quiet day: no mourner comes, so all that is paid is what the journey itself earns.
    None,
    /// Mourners as in the game.
    Mourners,
};

/// A family's tip: the villagers' base tip (the families wear villagers' figures) and half the fee.
constexpr int kFamilyTipBase = 150;
inline int FamilyTip(int fee) {
    return kFamilyTipBase + fee / 2;
}

inline pilot::PilotOptions JourneyOptions(const std::string& scene, const std::string& device = "pc",
                                          Visitors visitors = Visitors::None) {
    pilot::PilotOptions options;
    options.verbose = std::getenv("JOURNEY_VERBOSE") != nullptr;
    if (visitors == Visitors::None)
        options.onScene = [](pilot::Pilot& p, const std::string& loaded) {
            if (loaded == "gameplay") p.Set("Mourners:TimedActivation.isActive", false);
        };
    options.scene = scene;
    options.device = device;
    if (const char* seed = std::getenv("JOURNEY_SEED")) options.seed = std::strtoull(seed, nullptr, 10);
    if (const char* fps = std::getenv("JOURNEY_FPS")) options.fps = std::atoi(fps);
    // Shadows and lamps are what a headless frame spends most on; drawn in full only for the pictures.
    const char* shots = std::getenv("JOURNEY_SHOTS");
    bool pictures = shots && *shots;
    options.quality = pictures ? engine::render::RenderQuality::High : engine::render::RenderQuality::Low;
    options.size = pictures ? engine::IVec2{1280, 720} : engine::IVec2{640, 360};
    options.draw = pictures || std::getenv("JOURNEY_DRAW") != nullptr;
    return options;
}

/// Whether a panel holds the controls; the reward cards that leave by themselves do not.
inline bool PanelOpen() {
    return !TamrokCode::PanelsManager::Instance().OpenPanels().empty();
}

/// Escape to close the panel on top, pressed only while one is open: over the open grounds Escape
/// brings the settings.
inline void CloseTopPanel(pilot::Pilot& p) {
    if (PanelOpen()) p.Press("Escape");
}

/// What the keeper is pointing at: the path of its object, or empty.
inline std::string Target(pilot::Pilot& p) {
    auto target = p.Read("Player_Interaction.currenctInteractable");
    return target.is_string() ? target.get<std::string>() : std::string();
}

/// Whether an object of that name is in the scene now and shown.
inline bool Shown(pilot::Pilot& p, const std::string& object) {
    try {
        return p.Read(object + ":active").get<bool>();
    } catch (const ::pilot::PilotFailure&) {
        return false;
    }
}

/// The state of a grave, by the name the game saves it under.
inline std::string GraveState(pilot::Pilot& p, const std::string& grave) {
    return p.Read(grave + ":Interactable_Lahat.state").get<std::string>();
}

/// Taps round the soil of the open digging until the grave is dug (or twelve rounds have gone), then
/// lets the keeper straighten up; the number of taps.
inline int TapUntilDug(pilot::Pilot& p, const std::string& grave) {
    int taps = 0;
    for (int round = 0; round < 12 && GraveState(p, grave) != "DIGGED_EMPTY"; ++round)
        for (int tap = 1; tap <= 5 && GraveState(p, grave) != "DIGGED_EMPTY"; ++tap, ++taps)
            p.Click(grave + "/Soil/DigObject/Taps/Tap" + std::to_string(tap));
    p.Wait(1.5);
    return taps;
}

/// The hearse parked for the grave, once it is there.
inline engine::SceneObject* ParkedHearseFor(pilot::Pilot& p, const std::string& grave) {
    engine::World& world = p.Game().GetWorld();
    engine::SceneObject* hearses = world.Find("Hearses");
    if (!hearses) return nullptr;
    for (engine::SceneObject* child : hearses->Children()) {
        auto* hearse = child->GetComponent<TamrokCode::MobilJenazah>();
        if (hearse && hearse->isMobilArrivedOnKavling && hearse->lahatTujuan.Get() &&
            &hearse->lahatTujuan.Get()->Object() == world.Find(grave))
            return child;
    }
    return nullptr;
}

constexpr const char* kReceptionPanel = "Feedback/Panels/ReceptionPanel";

/// The customer on the open reception card, once the driver's line shows; none otherwise.
inline TamrokCode::MobilJenazah* CustomerAtCounter(pilot::Pilot& p) {
    engine::SceneObject* panel = p.Game().GetWorld().Find(kReceptionPanel);
    auto* reception = panel ? panel->GetComponent<TamrokCode::Panel_PenerimaanTamu>() : nullptr;
    if (!reception || !Shown(p, std::string(kReceptionPanel) + "/Card/Body/Customer/Bubble")) return nullptr;
    return reception->currentMobilJenazah.Get();
}

/// Whether the hearse is gone or on its way out.
inline bool Leaving(const engine::Ref<TamrokCode::MobilJenazah>& hearse) {
    return !hearse.Get() || hearse.Get()->nameState.find("Pergi") != std::string::npos;
}

/// At the open reception card, accepts customers until one is booked onto the grave: one who leaves
/// fed up before the click lands is, as for a player, followed by the next.
inline void AcceptOnto(pilot::Pilot& p, const std::string& grave) {
    auto booked = [&] { return p.Read(grave + ":Interactable_Lahat.isBooked").get<bool>(); };
    for (int attempt = 0; attempt < 3 && !booked(); ++attempt) {
        p.Until([&] { return CustomerAtCounter(p) != nullptr; }, 40, "a customer at the counter");
        engine::Ref<TamrokCode::MobilJenazah> customer = CustomerAtCounter(p);
        p.Click(std::string(kReceptionPanel) + "/Card/Choice/Accept");
        p.Until([&] { return booked() || Leaving(customer); }, 2, "the customer accepted");
        if (!booked()) {
            ASSERT_TRUE(Leaving(customer)) << "the accept was refused";
        }
    }
    ASSERT_TRUE(booked());
}

/// Waits up to `seconds` for the hearse parked for the grave, walks to it and takes its coffin.
inline void TakeCoffinFor(pilot::Pilot& p, const std::string& grave, double seconds = 60) {
    p.Until([&] { return ParkedHearseFor(p, grave) != nullptr; }, seconds, "the hearse parked");
    const engine::Vec3 at = ParkedHearseFor(p, grave)->Position();
    p.Walk(at, "the hearse", 3.2f);
    p.Look(at + engine::Vec3(0, 1, 0), 1.0f);
    p.Press("E");
    p.Wait(1);
    ASSERT_EQ(p.Read("Player_JenazahHandler.isHoldingJenazah"), true);
}

/// Walks up to something usable and turns until it is what the keeper points at.
inline void Face(pilot::Pilot& p, const std::string& object) {
    p.Walk(object);
    p.Look(object);
    p.Wait(0.1);
    for (int attempt = 0; attempt < 4 && Target(p) != object; ++attempt) {
        auto at = p.Read(object + ":position");
        p.Look(engine::Vec3(at[0].get<float>(), at[1].get<float>() + 0.3f, at[2].get<float>()), 0.15f);
        p.Wait(0.1);
    }
    ASSERT_EQ(Target(p), object);
}

class Journey : public ::testing::Test {
protected:
    void Begin(const std::string& scene, const std::string& device = "pc") {
        pilot = std::make_unique<::pilot::Pilot>(JourneyOptions(scene, device));
    }

    /// Marks a stage of the journey; with JOURNEY_SHOTS set, its screenshot is saved there.
    void Stage(const std::string& name) {
        SCOPED_TRACE(name);
        const char* folder = std::getenv("JOURNEY_SHOTS");
        if (!folder || !*folder) return;
        std::filesystem::create_directories(folder);
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Drawn as it stands, with no frame of its own, so a journey takes the same course with pictures
        // as without.
        pilot->Game().SaveScreenshot(
            (std::filesystem::path(folder) / (std::string(test->name()) + "-" + name + ".png")).string());
    }

    /// A failed journey leaves a picture of where it stopped beside its stages.
    void TearDown() override {
        if (pilot && HasFailure()) Stage("failed");
    }

    /// Whether an object of that name is in the scene now and shown.
    bool Has(const std::string& object) const { return Shown(*pilot, object); }
    engine::Vec3 PositionOf(const std::string& object) const {
        auto p = pilot->Read(object + ":position");
        return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    }
    /// The camera's heading in degrees, positive to the right of +Z.
    float ViewYaw() const {
        engine::Vec3 f = pilot->Game().Renderer().LastCamera().Forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    std::string Target() const { return journeys::Target(*pilot); }
    void Face(const std::string& object) { journeys::Face(*pilot, object); }
    /// Where an interface element is on screen.
    engine::Vec2 Centre(const std::string& object) const {
        engine::Vec2 at;
        std::string reason;
        auto* found = pilot->Game().GetWorld().Find(object);
        EXPECT_TRUE(found && pilot->Game().Ui().Locate(*found, at, reason)) << object << " " << reason;
        return at;
    }

    std::unique_ptr<::pilot::Pilot> pilot;
};

/// Distance in the ground plane.
inline float Flat(engine::Vec3 a, engine::Vec3 b) {
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace journeys
