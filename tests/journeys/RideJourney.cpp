// Riding, once with keys and once with touch: the keeper gets on his scooter at its place inside the
// gate, drives up the main path and round the lawn at its north end and back, opens the vehicle choice
// and closes it, opens the settings and closes them, chooses the pedicab, which takes the scooter's
// place and rides on, and gets out and walks on.

#include <cmath>
#include <deque>
#include <functional>

#include "engine/input/ActionMaps.h"
#include "journeys/Journey.h"
#include "journeys/SavedGame.h"

namespace journeys {
namespace {

constexpr const char* kUse = "Riding/Use";
constexpr const char* kPicker = "Feedback/Panels/InventoryFiltered";
constexpr const char* kSettings = "Feedback/Panels/SettingPanel";
constexpr const char* kTouchForward = "VehicleControls/Controls/Right/Forward";
constexpr const char* kTouchReverse = "VehicleControls/Controls/Right/Reverse";
constexpr const char* kTouchStick = "VehicleControls/Controls/Stick";
constexpr const char* kTouchChange = "VehicleControls/Controls/Right/Change";
constexpr const char* kTouchGetOut = "VehicleControls/Controls/Right/GetOut";

/// On up the main path from where the straight run from the parking place ends, round the lawn at its
/// north end and back down.
const engine::Vec3 kRound[] = {{0, 0, -4},  {0, 0, 11}, {4.5f, 0, 14.5f}, {0, 0, 19.5f}, {-4.5f, 0, 14.5f},
                               {-1, 0, 12}, {0, 0, 6},  {0, 0, -4},       {0, 0, -12}};

/// Sari a few days in, with the pedicab bought besides her scooter; both wait at the end of the bag.
SavedJson PreparedSave() {
    SavedJson document = SavedGame(40000);
    document["inventory"] = {{{"itemID", "vehicle_becak"}, {"amount", 1}, {"slotIndex", 46}},
                             {{"itemID", "vehicle_skuter"}, {"amount", 1}, {"slotIndex", 47}}};
    document["questStatuses"] = SavedQuestsDone({"quest_meet_darmo"});
    return document;
}

/// The keeper on the journey's pilot: his keys, or his fingers on the on-screen controls.
class Rider {
public:
    Rider(pilot::Pilot& game, bool onTouch, std::function<void(const std::string&)> stage)
        : pilot(&game), touch(onTouch), Stage(std::move(stage)) {}

    bool Has(const std::string& object) const { return Shown(*pilot, object); }
    engine::Vec3 PositionOf(const std::string& object) const {
        auto at = pilot->Read(object + ":position");
        return {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
    }
    engine::Vec2 Centre(const std::string& object) const {
        engine::Vec2 at;
        std::string reason;
        auto* found = pilot->Game().GetWorld().Find(object);
        EXPECT_TRUE(found && pilot->Game().Ui().Locate(*found, at, reason)) << object << " " << reason;
        return at;
    }
    void Face(const std::string& object) { journeys::Face(*pilot, object); }
    static bool HasFatalFailure() { return ::testing::Test::HasFatalFailure(); }

    bool Riding() const { return pilot->Read("CarControllManager.isRiding").get<bool>(); }
    std::string Vehicle() const {
        return Has("Riding/Parking/Pedicab") ? "Riding/Parking/Pedicab" : "Riding/Parking/Scooter";
    }
    bool InMap(const std::string& map) const { return pilot->Game().Actions().IsEnabled(map); }
    bool HudShown() const { return pilot->Read("Hud/Balances:UiCanvasGroup.alpha").get<float>() > 0.5f; }
    /// The quick slots are for what the keeper holds: away while he rides, back when he walks.
    bool QuickSlotsShown() const { return Has("Hud/QuickSlots"); }
    /// Degrees the vehicle faces, positive to the right of +Z.
    float Heading() const {
        const engine::Vec3 ahead = PositionOf(Vehicle() + "/ExitFront") - PositionOf(Vehicle());
        return glm::degrees(std::atan2(ahead.x, ahead.z));
    }
    /// How far the vehicle leans over, in degrees.
    float Tilt() const {
        const engine::Vec3 across =
            PositionOf(Vehicle() + "/ExitRight") - PositionOf(Vehicle() + "/ExitLeft");
        return glm::degrees(std::asin(std::clamp(across.y / glm::length(across), -1.f, 1.f)));
    }

    /// Walks up to the parked vehicle and gets on.
    void GetOn() {
        Face(kUse);
        if (touch) {
            pilot->Until([&] { return Has("TouchControls/Controls/Buttons/Use"); }, 3, "the use button");
            pilot->Click("TouchControls/Controls/Buttons/Use");
        } else {
            pilot->Press("E");
        }
        pilot->Until([&] { return Riding(); }, 3, "riding");
        pilot->Wait(0.6);
    }

    /// The pedal held (+1 forward, -1 back) or let go (0), with W and S or the pedal buttons.
    void Throttle(int way) {
        if (throttle_ == way) return;
        if (touch) {
            // The finger comes up where it went down, also when a panel has covered the pedal since.
            if (throttle_ != 0) pilot->FingerUp(1, pedalAt_);
            if (way != 0) pilot->FingerDown(1, pedalAt_ = Centre(way > 0 ? kTouchForward : kTouchReverse));
        } else {
            if (throttle_ > 0) pilot->Release("W");
            if (throttle_ < 0) pilot->Release("S");
            if (way > 0) pilot->Hold("W");
            if (way < 0) pilot->Hold("S");
        }
        throttle_ = way;
    }
    /// Steering -1, 0 or +1, with A and D or the steering stick pulled sideways.
    void Steer(int way) {
        if (steer_ == way) return;
        if (touch) {
            const engine::Vec2 stick = Centre(kTouchStick);
            if (steer_ == 0) pilot->FingerDown(2, stick);
            if (way == 0)
                pilot->FingerUp(2, stick);
            else
                pilot->FingerMove(2, stick + engine::Vec2(110.0f * static_cast<float>(way), 0));
        } else {
            if (steer_ < 0) pilot->Release("A");
            if (steer_ > 0) pilot->Release("D");
            if (way < 0) pilot->Hold("A");
            if (way > 0) pilot->Hold("D");
        }
        steer_ = way;
    }
    /// Drives to `point` as a player would, by what he sees: he steers towards it, eases off as the
    /// vehicle swings round (judging its turn over the last tenth of a second, whatever the frame
    /// rate), and when it stops getting anywhere (against a lamp, a wall, a grave) he backs away
    /// turning the other way and tries again.
    void DriveTo(engine::Vec3 point) {
        const double limit = 40;
        const double dt = 1.0 / static_cast<double>(pilot->Options().fps);
        double spent = 0;
        struct Seen {
            double time;
            float heading;
            engine::Vec3 at;
        };
        std::deque<Seen> seen;
        double backingUntil = -1;
        int backingSteer = 0;
        while (Flat(PositionOf(Vehicle()), point) > 2.0f) {
            const engine::Vec3 at = PositionOf(Vehicle());
            const float now = Heading();
            seen.push_back({spent, now, at});
            while (seen.size() > 2 && seen.front().time < spent - 2.0) seen.pop_front();
            const engine::Vec3 to = point - at;
            const float off = std::remainder(glm::degrees(std::atan2(to.x, to.z)) - now, 360.0f);
            if (spent < backingUntil) {
                Steer(backingSteer);
                Throttle(-1);
            } else {
                // Stuck: under half a metre in the last two seconds of throttle.
                if (spent - seen.front().time > 1.9 && Flat(at, seen.front().at) < 0.5f) {
                    backingUntil = spent + 1.2;
                    backingSteer = off > 0 ? -1 : 1;
                    ++backOffs;
                    seen.clear();
                    continue;
                }
                const Seen* earlier = &seen.back();
                for (auto it = seen.rbegin(); it != seen.rend() && it->time >= spent - 0.1; ++it)
                    earlier = &*it;
                const double span = spent - earlier->time;
                const float turning =
                    span > 0 ? std::remainder(now - earlier->heading, 360.0f) / static_cast<float>(span) : 0;
                const float ahead = off - turning * 0.4f;
                Steer(ahead > 5 ? 1 : ahead < -5 ? -1 : 0);
                Throttle(1);
            }
            pilot->Frame();
            lowestUpright = std::min(lowestUpright, 90 - std::abs(Tilt()));
            spent += dt;
            ASSERT_LT(spent, limit) << "the vehicle did not reach (" << point.x << ", " << point.z
                                    << ") from (" << PositionOf(Vehicle()).x << ", "
                                    << PositionOf(Vehicle()).z << ")";
        }
    }
    void Halt() {
        Steer(0);
        Throttle(0);
        pilot->Wait(1.5);
    }

    /// The pedal alone from the parking place, ten metres on: the vehicle keeps its line and its heading
    /// (it is parked clear of the lamp, Darmo and the bench) and stays upright.
    void DriveStraight() {
        const engine::Vec3 from = PositionOf(Vehicle());
        const float heading = Heading();
        const engine::Vec3 ahead(std::sin(glm::radians(heading)), 0, std::cos(glm::radians(heading)));
        Throttle(1);
        float lowest = 90;
        pilot->Until(
            [&] {
                lowest = std::min(lowest, 90 - std::abs(Tilt()));
                return Flat(PositionOf(Vehicle()), from) > 10;
            },
            5, "ten metres on");
        const engine::Vec3 moved = PositionOf(Vehicle()) - from;
        EXPECT_LT(std::abs(moved.x * ahead.z - moved.z * ahead.x), 0.3f) << "off its line";
        EXPECT_LT(std::abs(std::remainder(Heading() - heading, 360.0f)), 3.0f) << "turned";
        EXPECT_GT(lowest, 85) << "leaned over";
    }

    /// Drives the round, then stops.
    void DriveRound(engine::Vec3 from) {
        float farthest = 0;
        for (engine::Vec3 point : kRound) {
            DriveTo(point);
            if (HasFatalFailure()) return;
            farthest = std::max(farthest, Flat(PositionOf(Vehicle()), from));
            // Inside the walls all the way.
            const engine::Vec3 at = PositionOf(Vehicle());
            EXPECT_TRUE(std::abs(at.x) < 29 && std::abs(at.z) < 29) << at.x << ", " << at.z;
            if (point.z > 19) Stage("north-end");
        }
        Halt();
        EXPECT_GT(farthest, 35) << "the round reaches the north end of the grounds";
        EXPECT_GT(lowestUpright, 60) << "the vehicle stays upright";
    }

    void OpenChoice() {
        if (touch)
            pilot->Click(kTouchChange);
        else
            pilot->Press("Q");
        pilot->Until([&] { return Has(std::string(kPicker) + "/Card/Grid/View/Slots"); }, 3,
                     "the vehicle choice");
        pilot->Wait(0.5);
    }

    /// The vehicle choice opened on the move and closed again: the vehicle does not drive on beneath
    /// it, and driving goes on afterwards with the heads-up display back.
    void OpenAndCloseAPanel() {
        Throttle(1);
        pilot->Wait(0.5);
        OpenChoice();
        EXPECT_TRUE(InMap("UI"));
        EXPECT_EQ(pilot->Read("CarControllerAssetsInput.forward").get<float>(), 0)
            << "the throttle is let go while the choice is open";
        Throttle(0);
        Stage("choice");
        if (touch)
            pilot->Click(std::string(kPicker) + "/Card/Close");
        else
            pilot->Press("Escape");
        pilot->Until([&] { return !Has(kPicker); }, 2, "the vehicle choice closed");
        pilot->Wait(0.4);
        EXPECT_TRUE(InMap("Car")) << "back to driving";
        EXPECT_TRUE(HudShown());
        const engine::Vec3 before = PositionOf(Vehicle());
        DriveTo(before + engine::Vec3(0, 0, -4));
        Halt();
        EXPECT_GT(Flat(PositionOf(Vehicle()), before), 2.5f) << "the throttle works again";
    }

    /// Escape while riding brings the settings, as on foot (on touch: the gear button); closing them
    /// returns to driving with the heads-up display back.
    void OpenAndCloseTheSettings() {
        if (touch)
            pilot->Click("Hud/Bag/Settings");
        else
            pilot->Press("Escape");
        pilot->Until([&] { return Has(std::string(kSettings) + "/Card"); }, 3, "the settings");
        pilot->Wait(0.3);
        EXPECT_TRUE(InMap("UI"));
        Stage("settings");
        if (touch)
            pilot->Click(std::string(kSettings) + "/Card/Close");
        else
            CloseTopPanel(*pilot);
        pilot->Until([&] { return !Has(kSettings); }, 2, "the settings closed");
        pilot->Wait(0.4);
        EXPECT_TRUE(Riding());
        EXPECT_TRUE(InMap("Car")) << "back to driving";
        EXPECT_TRUE(HudShown());
        EXPECT_FALSE(QuickSlotsShown());
    }

    /// Picks the pedicab in the vehicle choice: it stands where the scooter stood and rides on.
    void ChangeToThePedicab() {
        const engine::Vec3 at = PositionOf("Riding/Parking/Scooter");
        OpenChoice();
        const std::string slots = std::string(kPicker) + "/Card/Grid/View/Slots";
        std::string pedicab;
        for (engine::SceneObject* child : pilot->Game().GetWorld().Find(slots)->Children())
            if (child->ActiveInHierarchy() &&
                pilot->Read(slots + "/" + child->Name() + ":UIInventory_ItemSlot.itemID") == "vehicle_becak")
                pedicab = slots + "/" + child->Name();
        ASSERT_FALSE(pedicab.empty()) << "the pedicab is offered";
        pilot->Click(pedicab);
        pilot->Until([&] { return !Has(kPicker) && Has("Riding/Parking/Pedicab"); }, 3, "the pedicab");
        pilot->Wait(0.8);
        EXPECT_FALSE(Has("Riding/Parking/Scooter"));
        EXPECT_LT(Flat(PositionOf("Riding/Parking/Pedicab"), at), 0.5f) << "in the scooter's place";
        EXPECT_TRUE(Riding());
        EXPECT_TRUE(InMap("Car"));
        EXPECT_TRUE(HudShown());
        Stage("pedicab");
        const engine::Vec3 before = PositionOf(Vehicle());
        DriveTo(before + engine::Vec3(0, 0, -5));
        if (HasFatalFailure()) return;
        Stage("pedicab-moving");
        Halt();
    }

    /// Gets out, then walks away from the pedicab, which stays parked.
    void GetOutAndWalkOn() {
        if (touch)
            pilot->Click(kTouchGetOut);
        else
            pilot->Press("E");
        pilot->Until([&] { return !Riding(); }, 2, "out of the pedicab");
        pilot->Wait(0.5);
        EXPECT_TRUE(InMap("Player"));
        EXPECT_TRUE(HudShown());
        EXPECT_TRUE(QuickSlotsShown());
        EXPECT_LT(Flat(PositionOf("Player"), PositionOf(Vehicle())), 2.5f) << "beside the pedicab";
        // Turned to the scooter before the ride, the view comes back level, not tilted as it was left.
        EXPECT_NEAR(WalkingPitch(), walkingPitch_, 0.5f);
        Stage("out");
        const engine::Vec3 parked = PositionOf(Vehicle());
        pilot->Walk("NoticeBoard");
        EXPECT_LT(Flat(PositionOf("Player"), PositionOf("NoticeBoard")), 2.0f);
        EXPECT_LT(Flat(PositionOf(Vehicle()), parked), 0.3f) << "the pedicab stays where it was left";
        Stage("walked-on");
    }

    void Journey() {
        walkingPitch_ = WalkingPitch();
        GetOn();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(InMap("Car"));
        EXPECT_FALSE(Has("Player/Body/Everyday")) << "the keeper sits in the seat as the driver doll";
        EXPECT_FALSE(QuickSlotsShown());
        Stage("on");
        const engine::Vec3 parked = PositionOf(Vehicle());
        DriveStraight();
        if (HasFatalFailure()) return;
        DriveRound(parked);
        if (HasFatalFailure()) return;
        OpenAndCloseAPanel();
        if (HasFatalFailure()) return;
        OpenAndCloseTheSettings();
        if (HasFatalFailure()) return;
        ChangeToThePedicab();
        if (HasFatalFailure()) return;
        GetOutAndWalkOn();
    }

    pilot::Pilot* pilot;
    bool touch;
    std::function<void(const std::string&)> Stage;
    float lowestUpright = 90;
    /// Times he had to back away from something in his way.
    int backOffs = 0;

private:
    float WalkingPitch() const { return pilot->Read("ThirdPersonController.targetPitch").get<float>(); }

    float walkingPitch_ = 0;
    int throttle_ = 0;
    engine::Vec2 pedalAt_{0};
    int steer_ = 0;
};

TEST_F(Journey, Ride) {
    for (const std::string device : {"pc", "mobile"}) {
        SCOPED_TRACE(device);
        SaveFolder folder("ride-" + device, PreparedSave());
        pilot::PilotOptions options = JourneyOptions("gameplay", device);
        options.dataDir = folder.path.string();
        pilot = std::make_unique<::pilot::Pilot>(options);
        // Past the start-up refusal of saves, with the scooter parked.
        pilot->Wait(3);
        ASSERT_TRUE(Shown(*pilot, "Riding/Parking/Scooter"));
        Rider rider(*pilot, device == "mobile", [&](const std::string& name) { Stage(device + "-" + name); });
        rider.Journey();
        if (HasFatalFailure()) return;
        pilot.reset();
    }
}

}  // namespace
}  // namespace journeys
