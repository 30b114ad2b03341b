#pragma once
// What every journey shares: a pilot on the shipped content, with the seed and frame rate taken from
// JOURNEY_SEED and JOURNEY_FPS, and a screenshot at each stage when JOURNEY_SHOTS names a folder.
// Frames are drawn only with JOURNEY_SHOTS or JOURNEY_DRAW set; otherwise the game runs undrawn.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/render/SceneRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "foundation/core/character/CharacterSkinChanger.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/data/ShopItemDataSO.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "graveyard/hearse/Panel_PenerimaanTamu.h"
#include "graveyard/registry/KuburanClass.h"
#include "pilot/Pilot.h"
#include "progression/quests/QuestStatus.h"
#include "progression/shop/Btn_ShopItem.h"
#include "progression/ui/UICurrentTaskTracker.h"
#include "visitors/mourners/AIPelayat.h"

namespace journeys {

/// Who comes to the cemetery besides the hearses: mourners, as in the game. Journeys play the game as
/// it is; the argument of JourneyOptions that names them is kept only for the callers that still pass it.
enum class Visitors {
    Mourners,
};

/// A family's tip: the villagers' base tip (the families wear villagers' figures) and half the fee.
constexpr int kFamilyTipBase = 150;
inline int FamilyTip(int fee) {
    return kFamilyTipBase + fee / 2;
}

inline pilot::PilotOptions JourneyOptions(const std::string& scene, const std::string& device = "pc",
                                          Visitors = Visitors::Mourners) {
    pilot::PilotOptions options;
    options.verbose = std::getenv("JOURNEY_VERBOSE") != nullptr;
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

/// What the mourners have paid since it was made: each visit's tip, told from the rest of the money
/// coming in by the mourner sitting at an active grave whose tip it is.
class MournerTips {
public:
    explicit MournerTips(pilot::Pilot& p) : pilot_(&p) {
        paid_ = TamrokCode::CurrencyEvent::OnCurrencyIncrease.Subscribe([this](TamrokCode::Currency money) {
            if (FromMourner(money)) total_ += money.amount;
        });
    }
    int Total() const { return total_; }

private:
    bool FromMourner(TamrokCode::Currency money) const {
        for (TamrokCode::AIPelayat* mourner :
             pilot_->Game().GetWorld().FindComponents<TamrokCode::AIPelayat>()) {
            const auto* brain = mourner->brain.Get();
            const auto* grave = mourner->currentLahatVisit.Get();
            if (!brain || !grave || brain->CurrentState() != mourner->jiarahState.Get() ||
                grave->State() != TamrokCode::LAHAT_STATE::ACTIVE_FILLED)
                continue;
            const auto* changer = mourner->skinChanger.Get();
            const TamrokCode::Currency base =
                TamrokCode::KuburanClass::GetPelayatTipValue(changer ? changer->currentSkin.Get() : nullptr);
            if (base.currencyType == money.currencyType &&
                TamrokCode::AIPelayat::TipFor(base.amount, grave->GetLahatPrice().amount,
                                              mourner->isAlreadyBuyFlower) == money.amount)
                return true;
        }
        return false;
    }

    pilot::Pilot* pilot_;
    int total_ = 0;
    engine::Subscription paid_;
};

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

/// The customer on the open reception card, once the driver's line shows and the card has popped in
/// far enough to be clicked; none otherwise.
inline TamrokCode::MobilJenazah* CustomerAtCounter(pilot::Pilot& p) {
    engine::World& world = p.Game().GetWorld();
    engine::SceneObject* panel = world.Find(kReceptionPanel);
    auto* reception = panel ? panel->GetComponent<TamrokCode::Panel_PenerimaanTamu>() : nullptr;
    if (!reception || !Shown(p, std::string(kReceptionPanel) + "/Card/Body/Customer/Bubble")) return nullptr;
    engine::SceneObject* accept = world.Find(std::string(kReceptionPanel) + "/Card/Choice/Accept");
    engine::Vec2 at;
    std::string hidden;
    if (!accept || !p.Game().Ui().Locate(*accept, at, hidden)) return nullptr;
    return reception->currentMobilJenazah.Get();
}

/// Whether the hearse is gone or on its way out.
inline bool Leaving(const engine::Ref<TamrokCode::MobilJenazah>& hearse) {
    return !hearse.Get() || hearse.Get()->nameState.find("Pergi") != std::string::npos;
}

/// Runs frames until `condition` holds or `seconds` of game time have gone; whether it held.
inline bool Within(pilot::Pilot& p, double seconds, const std::function<bool()>& condition) {
    const double end = p.Game().GetWorld().time.time + seconds;
    while (!condition()) {
        if (p.Game().GetWorld().time.time >= end) return false;
        p.Frame();
    }
    return true;
}

/// Walks up to something usable and turns until it is what the keeper points at; whether it is.
inline bool TurnTo(pilot::Pilot& p, const std::string& object) {
    p.Walk(object);
    p.Look(object);
    p.Wait(0.1);
    for (int attempt = 0; attempt < 4 && Target(p) != object; ++attempt) {
        auto at = p.Read(object + ":position");
        p.Look(engine::Vec3(at[0].get<float>(), at[1].get<float>() + 0.3f, at[2].get<float>()), 0.15f);
        p.Wait(0.1);
    }
    return Target(p) == object;
}

/// TurnTo, which must succeed.
inline void Face(pilot::Pilot& p, const std::string& object) {
    TurnTo(p, object);
    ASSERT_EQ(Target(p), object);
}

/// Whether the reception card is among the open panels (and not closing).
inline bool ReceptionOpen(pilot::Pilot& p) {
    const engine::SceneObject* card = p.Game().GetWorld().Find(kReceptionPanel);
    for (const auto& open : TamrokCode::PanelsManager::Instance().OpenPanels())
        if (open.Get() && &open.Get()->Object() == card) return true;
    return false;
}

/// Waits up to `seconds` for a customer on the reception card. A quest completed meanwhile (a
/// mourner's tip can finish one) closes every panel: then, as a player would, the keeper closes what
/// came up instead and uses the counter again.
inline TamrokCode::MobilJenazah* AwaitCustomer(pilot::Pilot& p, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.25) {
        if (TamrokCode::MobilJenazah* customer = CustomerAtCounter(p)) return customer;
        if (!ReceptionOpen(p)) {
            if (PanelOpen()) {
                p.Press("Escape");
            } else {
                Face(p, "Loket");
                p.Press("E");
            }
        }
        p.Wait(0.25);
    }
    throw pilot::PilotFailure("no customer at the counter within " + std::to_string(seconds) + " s");
}

/// At the open reception card, accepts customers until one is booked onto the grave: one who leaves
/// fed up before the click lands is, as for a player, followed by the next.
inline void AcceptOnto(pilot::Pilot& p, const std::string& grave) {
    auto booked = [&] { return p.Read(grave + ":Interactable_Lahat.isBooked").get<bool>(); };
    for (int attempt = 0; attempt < 3 && !booked(); ++attempt) {
        engine::Ref<TamrokCode::MobilJenazah> customer = AwaitCustomer(p, 40);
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

/// The quest the task at the top left of the heads-up display shows, or "".
inline std::string CurrentTask(pilot::Pilot& p) {
    engine::SceneObject* task = p.Game().GetWorld().Find("Hud/Quests/Left");
    auto* tracker = task ? task->GetComponent<TamrokCode::UICurrentTaskTracker>() : nullptr;
    return tracker && tracker->currentQuestStatus ? tracker->currentQuestStatus->questID : std::string();
}

/// Achievement cards pop up over whatever is open and leave by themselves: a player waits for them.
inline void AwaitPopUps(pilot::Pilot& p) {
    p.Until([&] { return !Shown(p, "Feedback/Panels/AchievementCompleted"); }, 6, "the pop-ups gone");
}

/// Presses the interface element with the pointer where it is on screen.
inline void PressOn(pilot::Pilot& p, engine::SceneObject& element) {
    engine::Vec2 at;
    std::string reason;
    ASSERT_TRUE(p.Game().Ui().Locate(element, at, reason)) << element.Path() << " " << reason;
    p.PointAt(at);
    p.Press("Left");
}

/// How a choice in a dialogue is answered: with its number key, or with the pointer on the option.
enum class Pick { Key, Pointer };

/// Talks to Mbah Darmo to the end, answering the i-th choice with option `answers[i]` (1 first) by
/// `picks[i]` (the key when none is given); `stage` marks the dialogue and each choice. The number of
/// choices answered.
inline size_t TalkToDarmo(pilot::Pilot& p, const std::vector<int>& answers, const std::vector<Pick>& picks,
                          const std::function<void(const std::string&)>& stage) {
    constexpr const char* kOptions = "Dialogue/Card/Speech/Options";
    Face(p, "Darmo");
    p.Press("E");
    p.Until([&] { return Shown(p, "Dialogue/Card"); }, 3, "the dialogue");
    size_t answered = 0;
    for (int step = 0; step < 80 && Shown(p, "Dialogue/Card"); ++step) {
        p.Wait(0.4);
        if (!Shown(p, std::string(kOptions) + "/Option1")) {
            if (step == 2) stage("dialogue");
            p.Press("Space");
            continue;
        }
        if (answered >= answers.size()) {
            ADD_FAILURE() << "more choices than answers";
            break;
        }
        stage("choice" + std::to_string(answered + 1));
        const int option = answers[answered];
        if (answered < picks.size() && picks[answered] == Pick::Pointer)
            p.Click(std::string(kOptions) + "/Option" + std::to_string(option));
        else
            p.Press(std::to_string(option));
        ++answered;
    }
    EXPECT_FALSE(Shown(p, "Dialogue/Card")) << "the dialogue did not end";
    p.Wait(0.5);
    return answered;
}

/// Opens the shop (B) on `tab`, whose grid is the panel `panel`, and finds the entry selling `itemID`:
/// its path and, in `price`, its price in TR; empty when the tab does not sell it.
inline std::string OpenShopEntry(pilot::Pilot& p, const std::string& tab, const std::string& panel,
                                 const std::string& itemID, int& price) {
    p.Press("B");
    p.Until([&] { return Shown(p, "Feedback/Panels/Store/Card/Tabs/" + tab); }, 3, "the shop");
    p.Wait(0.4);
    AwaitPopUps(p);
    p.Click("Feedback/Panels/Store/Card/Tabs/" + tab);
    const std::string entries = "Feedback/Panels/" + panel + "/Card/Grid/View/Entries";
    p.Until([&] { return Shown(p, entries + "/Entry0"); }, 3, "the " + tab + " shop");
    p.Wait(0.4);
    for (engine::SceneObject* child : p.Game().GetWorld().Find(entries)->Children()) {
        const auto* button = child->GetComponent<TamrokCode::Btn_ShopItem>();
        const TamrokCode::ShopItemDataSO* offer = button ? button->shopItem.Get() : nullptr;
        if (child->ActiveInHierarchy() && offer && offer->itemToBuy && offer->itemToBuy->itemID == itemID) {
            price = offer->pcCost.trCost.amount;
            return entries + "/" + child->Name();
        }
    }
    return {};
}

/// Distance in the ground plane.
inline float Flat(engine::Vec3 a, engine::Vec3 b) {
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace journeys
