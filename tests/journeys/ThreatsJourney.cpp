// A keeper past her first dressed grave keeps the grounds by day and deals with whatever comes, when the
// game sends it: a ghost settles on the first plot and slows her and the mourners at its graves until she
// hits it with a stone, and everyone walks at their own pace again; the stall's ghost is chased off the
// same way; a thief who creeps up to the stall is hit, drops his sack and runs, and she takes back the
// flowers in it. A thief who gets away is followed, minutes later, by the next.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/navigation/NavAgent.h"
#include "graveyard/staff/AINPCFamily.h"
#include "graveyard/staff/AIPallbearer.h"
#include "journeys/Journey.h"
#include "journeys/SavedGame.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestStatus.h"
#include "visitors/ghosts/NpcSetan.h"
#include "visitors/ghosts/NpcSetanTokoBunga.h"
#include "visitors/mourners/AIPelayat.h"
#include "visitors/mourners/NpcPelayat.h"
#include "visitors/thief/NpcPencuri.h"

namespace journeys {
namespace {

using Counts = std::map<std::string, int>;

constexpr int kActive = 4;
/// Game seconds the keeper gives it all: the plot's ghost comes two minutes in and the first thief three
/// to four, and a mourner has to come by the haunted graves; one thief may get away.
constexpr double kPatience = 900;
constexpr const char* kHaunting = "NpcSetanStateMengganggu";
constexpr const char* kThief = "Thieves/Live/Thief";
constexpr const char* kThiefSpine =
    "Thieves/Live/Thief/Armature/mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1";
constexpr const char* kThiefAtStall = "Thieves/Stall";
constexpr const char* kSneaking = "NpcPencuriStateDatang";
constexpr const char* kStealing = "NpcPencuriStateMengambilBarang";
constexpr const char* kThiefFleeing = "NpcPencuriStateKabur";
constexpr const char* kLoot = "Loot";
constexpr const char* kChaseQuest = "quest_chase_ghost";
/// Metres from a ghost within which a stone thrown from the hand goes past it and the view cannot be
/// turned onto it.
constexpr float kThrowingRoom = 2.5f;

/// A keeper some days in: the tutorial done to the dressed grave, five graves of the first plot bought,
/// the two by the plot's middle covered with a long while of their time left (so mourners visit where the
/// plot's ghost haunts), and an empty bag.
SavedJson PreparedSave() {
    SavedJson document = SavedGame(30000);
    document["questStatuses"] = SavedQuestsDone(
        {"quest_meet_darmo", "quest_dig_grave", "quest_receive_guest", "quest_first_burial",
         "quest_darmo_again", "quest_second_grave", "quest_dig_second_grave", "quest_receive_customers",
         "quest_pick_flowers", "quest_stock_stall", "quest_sell_flowers", "quest_pallbearer_team",
         "quest_five_graves", "quest_dress_grave"});
    document["allLahatStatus"] =
        SavedJson::array({SavedGrave(0, 1), SavedGrave(1, 0, kActive, 1200), SavedGrave(2, 0, kActive, 1200),
                          SavedGrave(3), SavedGrave(4)});
    return document;
}

/// A character a ghost slowed, and the speed it was made with.
struct Slowed {
    std::string who;
    engine::Ref<engine::nav::NavAgent> walker;
    float original = 0;
};

template <typename C>
void CollectSlowed(const std::vector<engine::Ref<C>>& listed, std::vector<Slowed>& slowed) {
    for (const engine::Ref<C>& ref : listed) {
        C* npc = ref.Get();
        engine::nav::NavAgent* walker = npc ? npc->agent.Get() : nullptr;
        if (walker && walker->speed < npc->originalSpeed)
            slowed.push_back(
                {npc->Object().Name(), engine::Ref<engine::nav::NavAgent>(walker), npc->originalSpeed});
    }
}

/// The passers-by the ghost walks at less than their own speed now.
std::vector<Slowed> SlowedBy(const TamrokCode::NpcSetan& ghost) {
    std::vector<Slowed> slowed;
    CollectSlowed(ghost.listNpcPelayat, slowed);
    CollectSlowed(ghost.listNpcPelayatPasangan, slowed);
    CollectSlowed(ghost.listNpcFamily, slowed);
    CollectSlowed(ghost.listPallbearer, slowed);
    return slowed;
}

/// The keeper's eyes and hands on the journey's pilot.
class Keeper {
public:
    explicit Keeper(pilot::Pilot& game) : pilot(&game) {}

    engine::World& World() const { return pilot->Game().GetWorld(); }
    double Now() const { return World().time.time; }

    /// Runs frames until `condition` holds or `seconds` of game time have gone; whether it held.
    bool Within(double seconds, const std::function<bool()>& condition) {
        return journeys::Within(*pilot, seconds, condition);
    }

    /// The ghosts of kind G about the grounds that are not fleeing.
    template <typename G>
    std::vector<G*> LiveGhosts() const {
        std::vector<G*> ghosts;
        if (engine::SceneObject* live = World().Find("Ghosts/Live"))
            for (engine::SceneObject* child : live->Children())
                if (G* ghost = child->GetComponent<G>();
                    ghost && child->ActiveInHierarchy() && !ghost->IsFleeing())
                    ghosts.push_back(ghost);
        return ghosts;
    }
    template <typename G>
    G* SmokingGhost() const {
        for (G* ghost : LiveGhosts<G>())
            if (Smoking(*ghost)) return ghost;
        return nullptr;
    }
    template <typename G>
    bool Smoking(const G& ghost) const {
        const engine::SceneObject* smoke = ghost.vfxHauntAsap.Get();
        return smoke && smoke->ActiveInHierarchy();
    }
    engine::Vec3 GlowOf(const engine::SceneObject& ghost) const {
        const engine::SceneObject* glow = ghost.Find("Glow");
        return glow ? glow->Position() : ghost.Position() + engine::Vec3(0, 1, 0);
    }
    engine::Vec3 Position() const { return World().Find("Player")->Position(); }
    float KeeperSpeedShare() const {
        return pilot->Read("ThirdPersonController.speedMultiplierGhost").get<float>();
    }
    const TamrokCode::Quest::QuestStatus* Quest(const std::string& quest) const {
        for (const auto& status :
             World().Find("Graveyard")->GetComponent<TamrokCode::Quest::QuestManager>()->allQuest)
            if (status->questID == quest) return status.get();
        return nullptr;
    }
    Counts Bag() const {
        Counts held;
        for (const auto& record : pilot->Read("InventoryManager.playerItem"))
            held[record["itemID"].get<std::string>()] += record["amount"].get<int>();
        std::erase_if(held, [](const auto& count) { return count.second == 0; });
        return held;
    }

    /// How many passers-by are about and how near the nearest comes to `at`, for a failure message.
    std::string PassersBy(engine::Vec3 at) const {
        int count = 0;
        float nearest = 1e9f;
        auto note = [&](const auto& characters) {
            for (const auto* character : characters) {
                ++count;
                nearest = std::min(nearest, Flat(character->Object().Position(), at));
            }
        };
        note(World().FindComponents<TamrokCode::AIPelayat>());
        note(World().FindComponents<TamrokCode::NpcPelayat>());
        note(World().FindComponents<TamrokCode::AINPCFamily>());
        note(World().FindComponents<TamrokCode::AIPallbearer>());
        return count ? fmt::format("{} passers-by about, the nearest {:.1f} m from the ghost", count, nearest)
                     : "no passer-by about";
    }

    /// Walks to `distance` metres short of something, on the keeper's side of it, and turns to it.
    /// Standing too near to throw at it (the sack she took lay at its feet), she first steps back to
    /// `retreat`.
    void ApproachTo(engine::Vec3 at, float distance, const std::string& what, engine::Vec3 retreat) {
        if (Flat(Position(), at) < kThrowingRoom && Flat(retreat, at) >= kThrowingRoom)
            pilot->Walk(retreat, "back from " + what, 0.8f);
        const engine::Vec3 from = Position();
        engine::Vec3 away(from.x - at.x, 0, from.z - at.z);
        const float length = glm::length(away);
        if (length > distance) pilot->Walk(at + away * (distance / length), what, 1.0f);
        pilot->Look(at, 0.3f);
    }

    /// Turns the view to something a little to one side of it, so that the keeper in the middle of the
    /// view does not stand in front of it.
    void Watch(engine::Vec3 at) {
        const engine::Vec3 from = Position();
        const engine::Vec3 away(at.x - from.x, 0, at.z - from.z);
        const float distance = glm::length(away);
        const engine::Vec3 aside =
            distance > 1e-3f ? engine::Vec3(-away.z, 0, away.x) / distance : engine::Vec3(0);
        pilot->Look(at + aside * (0.25f * distance), 0.1f * distance + 0.5f);
    }

    /// Aims (the right button), puts the crosshair on `at` and throws one stone (the left button); whether
    /// `hit` told within 3 s that it struck home. The keeper is left aiming.
    bool ThrowAt(const std::function<engine::Vec3()>& at, const std::function<bool()>& hit) {
        if (!Aiming()) {
            pilot->Press("Right");
            pilot->Until([&] { return Aiming(); }, 1, "aiming");
            pilot->Wait(0.3);
        }
        pilot->Look(at(), 0.1f);
        pilot->Press("Left");
        return Within(3, hit);
    }
    void StopAiming() {
        if (!Aiming()) return;
        pilot->Press("Right");
        pilot->Until([&] { return !Aiming(); }, 1, "aiming over");
    }

private:
    bool Aiming() const { return pilot->Read("Player_ThrowRock.isAimMode").get<bool>(); }

    pilot::Pilot* pilot;
};

TEST_F(Journey, Threats) {
    SaveFolder folder("threats", PreparedSave());
    pilot::PilotOptions options = JourneyOptions("gameplay");
    options.dataDir = folder.path.string();
    pilot = std::make_unique<::pilot::Pilot>(options);
    Keeper k(*pilot);
    pilot->Wait(3);
    ASSERT_NE(k.Quest(kChaseQuest), nullptr);
    ASSERT_TRUE(k.Quest(kChaseQuest)->isActive && !k.Quest(kChaseQuest)->isCompleted)
        << "the ghost quest in hand";

    bool plotGhostHit = false;
    bool stallGhostHit = false;
    bool thiefHit = false;
    bool lootTaken = false;
    bool hauntFelt = false;
    int thievesAway = 0;
    std::vector<std::string> pictured;
    auto picture = [&](const std::string& stage) {
        if (std::ranges::find(pictured, stage) != pictured.end()) return;
        pictured.push_back(stage);
        Stage(stage);
    };

    auto thiefState = [&] {
        return Has(kThief) ? pilot->Read(std::string(kThief) + ":NpcPencuri.nameState").get<std::string>()
                           : std::string();
    };
    auto toStall = [&] { return Flat(PositionOf(kThief), PositionOf(kThiefAtStall)); };
    // North of the stall's north end, between the stall and the first plot: a thief creeping up the
    // stall's east side comes towards her, and the plot's ghost settles a few steps away.
    const engine::Vec3 post = PositionOf(kThiefAtStall) + engine::Vec3(0, 0, 3.5f);
    auto toPost = [&] {
        if (Flat(k.Position(), post) > 1.0f) pilot->Walk(post, "by the stall", 0.8f);
    };

    auto seen = [&] {
        std::string what =
            fmt::format("at {:.0f} s: plot ghost {}, stall ghost {}, thief {}, loot {};", k.Now(),
                        plotGhostHit ? "hit" : "not hit", stallGhostHit ? "hit" : "not hit",
                        thiefHit ? "hit" : "not hit", lootTaken ? "taken" : "not taken");
        for (const auto* ghost : k.LiveGhosts<TamrokCode::NpcSetan>())
            what += fmt::format(" a plot ghost {}{} ({});", ghost->nameState,
                                k.Smoking(*ghost) ? " smoking" : "", k.PassersBy(ghost->Object().Position()));
        for (const auto* ghost : k.LiveGhosts<TamrokCode::NpcSetanTokoBunga>())
            what += fmt::format(" a stall ghost {};", ghost->nameState);
        if (Has(kThief)) what += " a thief " + thiefState() + ";";
        return what + fmt::format(" {} thieves got away", thievesAway);
    };

    // The plot's ghost haunts: the keeper walks at half her speed with the overlay on, near it too.
    auto feelHaunt = [&](TamrokCode::NpcSetan& found) {
        engine::Ref<TamrokCode::NpcSetan> ghost(&found);
        EXPECT_FLOAT_EQ(k.KeeperSpeedShare(), 0.5f);
        k.ApproachTo(k.GlowOf(ghost->Object()), 5, "near the ghost", post);
        if (!ghost) return;
        EXPECT_FLOAT_EQ(k.KeeperSpeedShare(), 0.5f) << "the keeper walks at half her speed by the ghost";
        EXPECT_TRUE(Has("Hud/Haunt")) << "the haunt overlay";
        hauntFelt = true;
    };

    // A mourner at the haunted graves walks at half his speed; the keeper hits the ghost, and every other
    // ghost haunting the plot (each slows whoever is in its range), and all walk at their own pace again.
    auto chaseOffPlotGhost = [&](TamrokCode::NpcSetan& found, const std::vector<Slowed>& slowed) {
        engine::Ref<TamrokCode::NpcSetan> ghost(&found);
        for (const Slowed& one : slowed)
            EXPECT_FLOAT_EQ(one.walker.Get()->speed, 0.5f * one.original) << one.who;
        k.ApproachTo(k.GlowOf(ghost->Object()), 5, "near the ghost", post);
        if (!ghost) return;
        k.Watch(k.GlowOf(ghost->Object()));
        picture("haunting");
        auto fled = [&] { return !ghost || ghost->IsFleeing(); };
        for (int stone = 0; stone < 3 && !fled(); ++stone)
            k.ThrowAt([&] { return k.GlowOf(ghost->Object()); }, fled);
        ASSERT_TRUE(ghost) << "the ghost is gone without fleeing";
        ASSERT_EQ(ghost->nameState, "NpcSetanStateKabur") << "three stones thrown at the ghost";
        // The puff and the stars of the hit.
        pilot->Wait(0.15);
        picture("ghost-hit");
        for (TamrokCode::NpcSetan* other : k.LiveGhosts<TamrokCode::NpcSetan>()) {
            if (other->nameState != kHaunting) continue;
            engine::Ref<TamrokCode::NpcSetan> next(other);
            k.ApproachTo(k.GlowOf(next->Object()), 5, "near another ghost", post);
            auto gone = [&] { return !next || next->IsFleeing(); };
            for (int stone = 0; stone < 3 && !gone(); ++stone)
                k.ThrowAt([&] { return k.GlowOf(next->Object()); }, gone);
            ASSERT_TRUE(gone()) << "three stones thrown at another ghost on the plot";
        }
        EXPECT_FLOAT_EQ(k.KeeperSpeedShare(), 1.0f) << "the keeper's own speed back";
        EXPECT_FALSE(Has("Hud/Haunt"));
        if (ghost) {
            EXPECT_FALSE(k.Smoking(*ghost.Get()));
        }
        for (const Slowed& one : slowed) {
            if (const engine::nav::NavAgent* walker = one.walker.Get()) {
                EXPECT_FLOAT_EQ(walker->speed, one.original) << one.who << "'s own speed back";
            }
        }
        pilot->Until([&] { return k.Quest(kChaseQuest)->isCompleted; }, 2, "the ghost quest completed");
        k.StopAiming();
        plotGhostHit = true;
    };

    // The stall's ghost hangs about the head of the customers' line in its smoke, slowing nobody.
    auto chaseOffStallGhost = [&](TamrokCode::NpcSetanTokoBunga& found) {
        engine::Ref<TamrokCode::NpcSetanTokoBunga> ghost(&found);
        EXPECT_LT(Flat(ghost->Object().Position(), PositionOf("Ghosts/Stall/Haunt")), 2.6f);
        if (!k.SmokingGhost<TamrokCode::NpcSetan>()) {
            EXPECT_FLOAT_EQ(k.KeeperSpeedShare(), 1.0f) << "the stall's ghost slows nobody";
        }
        k.ApproachTo(k.GlowOf(ghost->Object()), 5, "near the stall's ghost", post);
        if (!ghost) return;
        k.Watch(k.GlowOf(ghost->Object()));
        picture("stall-ghost");
        auto fled = [&] { return !ghost || ghost->IsFleeing(); };
        for (int stone = 0; stone < 3 && !fled(); ++stone)
            k.ThrowAt([&] { return k.GlowOf(ghost->Object()); }, fled);
        ASSERT_TRUE(ghost) << "the stall's ghost is gone without fleeing";
        ASSERT_EQ(ghost->nameState, "NpcSetanPenjagaLoketStateKabur")
            << "three stones thrown at the stall's ghost";
        EXPECT_FALSE(k.Smoking(*ghost.Get()));
        k.StopAiming();
        stallGhostHit = true;
    };

    // The thief slips in at the gate and creeps up the stall's east side; the keeper waits beyond it and
    // throws while he stops at the stall to take the goods. One she misses walks off with his sack.
    auto stopThief = [&] {
        toPost();
        k.Within(60, [&] {
            const std::string state = thiefState();
            return state != kSneaking && (state != kStealing || toStall() < 3);
        });
        if (thiefState() == kStealing) {
            k.Watch(PositionOf(kThiefSpine));
            picture("thief");
            EXPECT_FALSE(pilot->Read(std::string(kThief) + ":NpcPencuri.isCarrying").get<bool>());
            k.Within(10, [&] { return thiefState() != kStealing || toStall() < 0.6f; });
        }
        auto fled = [&] { return thiefState() == kThiefFleeing; };
        for (int stone = 0; stone < 3 && thiefState() == kStealing; ++stone)
            k.ThrowAt([&] { return PositionOf(kThiefSpine); }, fled);
        if (!fled()) {
            k.StopAiming();
            if (thiefState() != kSneaking) ++thievesAway;
            return;
        }
        pilot->Wait(0.15);
        picture("thief-hit");
        k.StopAiming();
        pilot->Until([&] { return Has(kLoot); }, 2, "the thief's sack dropped");
        EXPECT_FALSE(pilot->Read(std::string(kThief) + ":NpcPencuri.isCarrying").get<bool>());
        thiefHit = true;
    };

    // The sack gives exactly the flowers it holds, once.
    auto takeLoot = [&] {
        const Counts before = k.Bag();
        Face(kLoot);
        pilot->Press("E");
        pilot->Until([&] { return k.Bag() != before; }, 4, "the flowers from the sack");
        pilot->Wait(0.5);
        Counts gained = k.Bag();
        for (const auto& [flower, count] : before) gained[flower] -= count;
        std::erase_if(gained, [](const auto& count) { return count.second == 0; });
        EXPECT_EQ(gained, (Counts{{"melati", 2}, {"mawar", 3}, {"kamboja", 1}}));
        EXPECT_FALSE(Has(kLoot)) << "the sack is gone once taken";
        const Counts after = k.Bag();
        pilot->Press("E");
        pilot->Wait(1.5);
        EXPECT_EQ(k.Bag(), after) << "nothing more from a second use";
        // The second press may have opened the stall's counter behind the sack.
        CloseTopPanel(*pilot);
        pilot->Until([&] { return !PanelOpen(); }, 2, "the counter closed");
        lootTaken = true;
    };

    // What is most pressing first: the sack before it is forgotten, a thief before he is off, then the
    // ghosts, who stay until they are hit.
    const double giveUp = k.Now() + kPatience;
    while (!(plotGhostHit && stallGhostHit && thiefHit && lootTaken)) {
        if (HasFatalFailure()) return;
        ASSERT_LT(k.Now(), giveUp) << seen();
        const std::string thief = thiefState();
        if (thiefHit && !lootTaken && Has(kLoot)) {
            takeLoot();
        } else if (!thiefHit && (thief == kSneaking || thief == kStealing)) {
            stopThief();
        } else if (auto* ghost = k.SmokingGhost<TamrokCode::NpcSetanTokoBunga>(); ghost && !stallGhostHit) {
            chaseOffStallGhost(*ghost);
        } else if (auto* plotGhost = k.SmokingGhost<TamrokCode::NpcSetan>(); plotGhost && !plotGhostHit) {
            if (!hauntFelt) {
                feelHaunt(*plotGhost);
            } else if (std::vector<Slowed> slowed = SlowedBy(*plotGhost); !slowed.empty()) {
                chaseOffPlotGhost(*plotGhost, slowed);
            } else {
                pilot->Wait(0.25);
            }
        } else {
            toPost();
            pilot->Wait(0.25);
        }
    }
}

}  // namespace
}  // namespace journeys
