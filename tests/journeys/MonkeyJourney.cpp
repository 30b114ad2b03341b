// Twenty minutes of game time of random play on each device from a keeper some days in (money, graves
// on the first plot, a pallbearer team): keys of every map, clicks and drags on whatever the interface
// shows and anywhere on screen, keys and fingers held for a while, and the game started again now and
// then, all drawn from JOURNEY_SEED. The game logs no fault and no balance goes below zero; afterwards
// the keeper closes whatever is open, walks to a grave and buries a customer.

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/input/Input.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "foundation/ui/PanelBase.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "journeys/Journey.h"
#include "journeys/SavedGame.h"
#include "player/Player_JenazahHandler.h"
#include "player/vehicle/CarControllManager.h"

namespace journeys {
namespace {

using TamrokCode::Interactable_Lahat;
using TamrokCode::LAHAT_STATE;

constexpr double kPlaySeconds = 20 * 60;
constexpr int kGraves = 5;
constexpr int kActive = 4;
constexpr int kDug = 2;

/// The keys of the game's maps: walking, running, jumping, use, special use, the coffin, aiming and
/// throwing, the panels, the settings, saving, the view, the quick slots and the vehicle's.
const std::vector<std::string> kKeys = {"W", "A", "S", "D", "LeftShift", "Space", "E",      "F",   "G",
                                        "I", "J", "K", "L", "B",         "C",     "Escape", "F5",  "V",
                                        "1", "2", "3", "4", "5",         "Q",     "Right",  "Left"};

const std::vector<std::string> kWords = {"Sari", "Budi", "x", "Dewi Lestari", "12345"};

std::string GravePath(int index) {
    return "Plot1/Grave" + std::to_string(index + 1);
}

/// A keeper some days in: the tutorial done to the pallbearer team, money for a spree, five graves of the
/// first plot (two covered, two dug, one flat) and the plot's first station with its team.
SavedJson PreparedSave() {
    SavedJson document = SavedGame(250000);
    document["diamond"] = 40;
    document["questStatuses"] = SavedQuestsDone(
        {"quest_meet_darmo", "quest_dig_grave", "quest_receive_guest", "quest_first_burial",
         "quest_darmo_again", "quest_second_grave", "quest_dig_second_grave", "quest_receive_customers",
         "quest_pick_flowers", "quest_stock_stall", "quest_sell_flowers", "quest_pallbearer_team"});
    document["allLahatStatus"] =
        SavedJson::array({SavedGrave(0, 1, kActive, 50), SavedGrave(1, 0, kActive, 20),
                          SavedGrave(2, 0, kDug), SavedGrave(3, 0, kDug), SavedGrave(4)});
    document["allPallbear"] = SavedJson::array({{{"index", 0},
                                                 {"isUnlocked", true},
                                                 {"skinBaseID", "pallbase_bambu"},
                                                 {"skinPersonID", "pallperson_desa"}}});
    return document;
}

/// The random player: one seeded source draws every act.
class Monkey {
public:
    Monkey(pilot::Pilot& game, uint64_t seed) : pilot(&game), random(seed) {}

    /// Plays for `seconds` of game time; after every frame the balances are looked at.
    void Play(double seconds) {
        // Counted in frames: a restart sets the world's clock back.
        const long frames = static_cast<long>(seconds * pilot->Options().fps);
        while (played < frames && !::testing::Test::HasFatalFailure()) {
            Act();
            LookAtBalances();
        }
        LetGo();
    }

    /// The last acts, for a failure message.
    std::string History() const {
        std::string text;
        for (const std::string& act : acts) text += "  " + act + "\n";
        return text;
    }

    /// Lets go of every key and finger still held.
    void LetGo() {
        for (const std::string& key : heldKeys) pilot->Release(key);
        heldKeys.clear();
        for (const auto& [finger, at] : heldFingers) pilot->FingerUp(finger, at);
        heldFingers.clear();
        Frame();
    }

private:
    double Now() const { return pilot->Game().GetWorld().time.time; }
    bool OnTouch() const { return pilot->Options().device == "mobile"; }
    int Draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
    double Between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    }
    engine::Vec2 AnyPoint() {
        const engine::IVec2 size = pilot->Game().GetInput().WindowSize();
        return {static_cast<float>(Between(0, size.x)), static_cast<float>(Between(0, size.y))};
    }

    void Note(std::string act) {
        acts.push_back(fmt::format("{:.2f} s: {}", Now(), act));
        if (acts.size() > 40) acts.pop_front();
    }

    void Frame() {
        pilot->Frame();
        ++played;
        LookAtBalances();
    }
    void Wait(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * pilot->Options().fps); ++frame) Frame();
    }

    void LookAtBalances() {
        const int tr = pilot->Read("CurrencyManager.tr").get<int>();
        const int diamonds = pilot->Read("CurrencyManager.diamond").get<int>();
        if (tr < 0 || diamonds < 0)
            FAIL() << fmt::format("balance {} TR, {} diamonds after\n{}", tr, diamonds, History());
    }

    /// The interface elements shown now that a press or a drag can land on.
    std::vector<engine::SceneObject*> ShownButtons() const {
        std::vector<engine::SceneObject*> shown;
        for (engine::ui::UiButton* button : pilot->Game().GetWorld().FindComponents<engine::ui::UiButton>())
            if (button->Object().ActiveInHierarchy()) shown.push_back(&button->Object());
        return shown;
    }
    /// Where a random shown element is on screen, or a random point when none can be reached.
    engine::Vec2 SomeElement(std::string& which) {
        std::vector<engine::SceneObject*> shown = ShownButtons();
        if (!shown.empty()) {
            engine::SceneObject* element = shown[Draw(static_cast<int>(shown.size()))];
            engine::Vec2 at;
            std::string reason;
            if (pilot->Game().Ui().Locate(*element, at, reason)) {
                which = element->Path();
                return at;
            }
        }
        which = "a point";
        return AnyPoint();
    }

    void Act() {
        const int kind = Draw(100);
        // A game the player quit (or whose save was deleted) is started again.
        if (kind < 2 || pilot->Game().GetWorld().QuitRequested()) {
            Note("restart");
            LetGo();
            pilot->Restart();
            // The saved game (or a new one) loads half a second in.
            Wait(1);
        } else if (kind < 4) {
            // A name, say, into whatever text field has the focus.
            const std::string& word = kWords[Draw(static_cast<int>(kWords.size()))];
            Note("type " + word);
            pilot->Type(word);
        } else if (OnTouch()) {
            ActByFinger(kind);
        } else {
            ActByKeys(kind);
        }
        Wait(Between(0, 0.6));
    }

    void ActByKeys(int kind) {
        if (kind < 40) {
            const std::string& key = kKeys[Draw(static_cast<int>(kKeys.size()))];
            Note("press " + key);
            if (key == "Left" || key == "Right") pilot->PointAt(AnyPoint());
            pilot->Press(key);
        } else if (kind < 55) {
            const std::string& key = kKeys[Draw(static_cast<int>(kKeys.size()))];
            if (std::find(heldKeys.begin(), heldKeys.end(), key) != heldKeys.end()) {
                Note("release " + key);
                pilot->Release(key);
                heldKeys.erase(std::find(heldKeys.begin(), heldKeys.end(), key));
            } else {
                const double seconds = Between(0.1, 4);
                Note(fmt::format("hold {} for {:.1f} s", key, seconds));
                pilot->Hold(key);
                heldKeys.push_back(key);
                Wait(seconds);
                if (Draw(3) > 0) {
                    pilot->Release(key);
                    heldKeys.pop_back();
                }
            }
        } else if (kind < 75) {
            std::string which;
            const engine::Vec2 at = SomeElement(which);
            Note("click " + which);
            pilot->PointAt(at);
            Frame();
            pilot->Press("Left");
        } else if (kind < 85) {
            std::string from, to;
            const engine::Vec2 start = SomeElement(from);
            const engine::Vec2 end = Draw(2) ? SomeElement(to) : (to = "a point", AnyPoint());
            Note("drag " + from + " to " + to);
            pilot->PointAt(start);
            Frame();
            pilot->Hold("Left");
            for (int step = 1; step <= 6; ++step) {
                pilot->PointAt(start + (end - start) * (static_cast<float>(step) / 6));
                Frame();
            }
            pilot->Release("Left");
        } else {
            const engine::Vec2 delta(static_cast<float>(Between(-300, 300)),
                                     static_cast<float>(Between(-150, 150)));
            Note(fmt::format("look by ({:.0f}, {:.0f})", delta.x, delta.y));
            for (int step = 0; step < 10; ++step) {
                pilot->MoveMouse(delta / 10.0f);
                Frame();
            }
        }
    }

    void ActByFinger(int kind) {
        const int finger = 1 + Draw(3);
        if (heldFingers.count(finger)) {
            Note(fmt::format("lift finger {}", finger));
            pilot->FingerUp(finger, heldFingers[finger]);
            heldFingers.erase(finger);
            return;
        }
        std::string which;
        const engine::Vec2 at = Draw(4) ? SomeElement(which) : (which = "a point", AnyPoint());
        if (kind < 50) {
            Note(fmt::format("tap {} with finger {}", which, finger));
            pilot->FingerDown(finger, at);
            Frame();
            pilot->FingerUp(finger, at);
        } else if (kind < 75) {
            std::string to;
            const engine::Vec2 end = Draw(2) ? SomeElement(to) : (to = "a point", AnyPoint());
            Note(fmt::format("drag {} to {} with finger {}", which, to, finger));
            pilot->FingerDown(finger, at);
            Frame();
            for (int step = 1; step <= 8; ++step) {
                pilot->FingerMove(finger, at + (end - at) * (static_cast<float>(step) / 8));
                Frame();
            }
            pilot->FingerUp(finger, end);
        } else {
            const double seconds = Between(0.2, 4);
            const engine::Vec2 drift(static_cast<float>(Between(-120, 120)),
                                     static_cast<float>(Between(-120, 120)));
            Note(fmt::format("hold finger {} on {} for {:.1f} s", finger, which, seconds));
            pilot->FingerDown(finger, at);
            const int frames = static_cast<int>(seconds * pilot->Options().fps);
            for (int frame = 1; frame <= frames; ++frame) {
                pilot->FingerMove(finger,
                                  at + drift * (static_cast<float>(frame) / static_cast<float>(frames)));
                Frame();
            }
            if (Draw(3) > 0)
                pilot->FingerUp(finger, at + drift);
            else
                heldFingers[finger] = at + drift;
        }
    }

    pilot::Pilot* pilot;
    long played = 0;
    std::mt19937_64 random;
    std::deque<std::string> acts;
    std::vector<std::string> heldKeys;
    std::map<int, engine::Vec2> heldFingers;
};

/// The keeper after the monkey: closes what is open, gets out of the vehicle and out of aiming, and
/// buries one customer by hand on a dug grave (digging one first when none is left).
class Aftermath {
public:
    explicit Aftermath(pilot::Pilot& game) : pilot(&game) {}

    engine::World& World() const { return pilot->Game().GetWorld(); }
    bool Has(const std::string& object) const { return Shown(*pilot, object); }

    /// Closes every panel by its close button, or by Escape where it has none.
    void CloseEverything() {
        // A game whose save was deleted starts anew and asks for a name first.
        if (Has("InsertPlayerName/Card/Field")) {
            pilot->Click("InsertPlayerName/Card/Field");
            pilot->Type("Sari");
            pilot->Click("InsertPlayerName/Card/Ok");
            pilot->Wait(1);
        }
        for (int attempt = 0; attempt < 12 && PanelOpen(); ++attempt) {
            TamrokCode::PanelBase* top = TamrokCode::PanelsManager::Instance().OpenPanels().back().Get();
            engine::SceneObject* close =
                top ? engine::animation::FindInSubtree(top->Object(), "Close") : nullptr;
            if (close && close->ActiveInHierarchy())
                pilot->Click(close->Path());
            else
                pilot->Press("Escape");
            pilot->Wait(0.5);
        }
        ASSERT_FALSE(PanelOpen()) << "a panel that will not close";
        if (pilot->Read("Player_ThrowRock.isAimMode").get<bool>()) pilot->Press("Right");
        if (World().FindComponent<TamrokCode::Player::CarControllManager>()->isRiding) {
            pilot->Press("E");
            pilot->Until(
                [&] { return !World().FindComponent<TamrokCode::Player::CarControllManager>()->isRiding; }, 3,
                "off the vehicle");
        }
        pilot->Wait(0.5);
    }

    /// A dug grave nobody has booked, digging a flat one when there is none.
    std::string DugGrave() {
        for (int grave = 0; grave < kGraves; ++grave)
            if (State(grave) == LAHAT_STATE::DIGGED_EMPTY && !Grave(grave).IsBooked())
                return GravePath(grave);
        if (State(0) == LAHAT_STATE::LOCKED) {
            // A new game's first grave, which is free.
            Face(*pilot, GravePath(0));
            pilot->Press("E");
            pilot->Wait(0.6);
            pilot->Click("Feedback/Panels/BuyDirect/Card/Buy");
            pilot->Wait(0.5);
        }
        for (int grave = 0; grave < kGraves; ++grave)
            if (State(grave) == LAHAT_STATE::FLAT && !Grave(grave).IsDigging()) {
                Face(*pilot, GravePath(grave));
                pilot->Press("E");
                pilot->Wait(0.8);
                TapUntilDug(*pilot, GravePath(grave));
                if (State(grave) == LAHAT_STATE::DIGGED_EMPTY) return GravePath(grave);
            }
        ADD_FAILURE() << "no grave to dig";
        return {};
    }

    /// One customer accepted onto a dug grave, the coffin lowered (by the keeper, or by the team when it
    /// is there first) and the grave covered by dragging the clumps in.
    void BuryOne() {
        const std::string grave = DugGrave();
        ASSERT_FALSE(grave.empty());
        Face(*pilot, "Loket");
        pilot->Press("E");
        pilot->Wait(0.6);
        AcceptOnto(*pilot, grave);
        pilot->Wait(0.5);
        CloseTopPanel(*pilot);
        auto filled = [&] { return GraveState(*pilot, grave) != "DIGGED_EMPTY"; };
        pilot->Until([&] { return filled() || ParkedHearseFor(*pilot, grave); }, 90, "the hearse parked");
        if (!filled() && ParkedHearseFor(*pilot, grave)) {
            const engine::Vec3 at = ParkedHearseFor(*pilot, grave)->Position();
            pilot->Walk(at, "the hearse", 3.2f);
            pilot->Look(at + engine::Vec3(0, 1, 0), 1.0f);
            pilot->Press("E");
            pilot->Wait(1);
        }
        if (pilot->Read("Player_JenazahHandler.isHoldingJenazah").get<bool>()) {
            Face(*pilot, grave);
            pilot->Press("E");
            pilot->Wait(1);
        }
        pilot->Until(filled, 120, "the coffin in the grave");
        ASSERT_EQ(GraveState(*pilot, grave), "DIGGED_FILLED");
        // A hired digger, whose walk there races the keeper's, or the family may take the covering over:
        // the grave cannot be used while they work, and she waits for it to be covered, as a player would.
        const Interactable_Lahat& lahat = *World().Find(grave)->GetComponent<Interactable_Lahat>();
        auto othersCover = [&] { return lahat.IsCovering() && !lahat.isActiveInteract; };
        pilot->Walk(grave);
        pilot->Look(grave);
        pilot->Wait(0.1);
        for (int attempt = 0; attempt < 8 && !othersCover() && Target(*pilot) != grave; ++attempt) {
            auto at = pilot->Read(grave + ":position");
            pilot->Look(engine::Vec3(at[0].get<float>(), at[1].get<float>() + 0.3f, at[2].get<float>()),
                        0.15f);
            pilot->Wait(0.25);
        }
        if (!othersCover()) {
            ASSERT_EQ(Target(*pilot), grave);
            pilot->Press("E");
            pilot->Wait(0.8);
            for (int clump = 1; clump <= 6 && GraveState(*pilot, grave) != "ACTIVE_FILLED" && !othersCover();
                 ++clump)
                pilot->Drag(grave + "/Soil/DigObject/Clump" + std::to_string(clump),
                            grave + "/Soil/DigObject/Hole");
            if (!othersCover()) {
                pilot->Wait(0.5);
                EXPECT_EQ(GraveState(*pilot, grave), "ACTIVE_FILLED");
                return;
            }
        }
        pilot->Until([&] { return GraveState(*pilot, grave) == "ACTIVE_FILLED"; }, 30, "the grave covered");
    }

private:
    Interactable_Lahat& Grave(int grave) const {
        return *World().Find(GravePath(grave))->GetComponent<Interactable_Lahat>();
    }
    LAHAT_STATE State(int grave) const { return Grave(grave).State(); }

    pilot::Pilot* pilot;
};

TEST_F(Journey, Monkey) {
    uint64_t seed = 1;
    if (const char* given = std::getenv("JOURNEY_SEED")) seed = std::strtoull(given, nullptr, 10);
    for (const std::string device : {"pc", "mobile"}) {
        SCOPED_TRACE(device);
        SaveFolder folder("monkey-" + device, PreparedSave());
        pilot::PilotOptions options = JourneyOptions("gameplay", device, Visitors::Mourners);
        options.dataDir = folder.path.string();
        pilot = std::make_unique<::pilot::Pilot>(options);
        pilot->Wait(1.5);
        Monkey monkey(*pilot, seed);
        try {
            monkey.Play(kPlaySeconds);
        } catch (const ::pilot::PilotFailure& failure) {
            FAIL() << failure.what() << " after\n" << monkey.History();
        }
        if (HasFatalFailure()) return;
        Stage(device + "-after");
        Aftermath keeper(*pilot);
        keeper.CloseEverything();
        if (HasFatalFailure()) return;
        keeper.BuryOne();
        if (HasFatalFailure()) return;
        Stage(device + "-buried");
        pilot.reset();
    }
}

}  // namespace
}  // namespace journeys
