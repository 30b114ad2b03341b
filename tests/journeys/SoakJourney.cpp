// Two game hours on the full cemetery with mourners about, the keeper only accepting customers at the
// counter and chasing off a ghost that haunts a plot too long; litter is the sweepers'. Burials and tips
// go on in every quarter-hour, no walker stands stuck on its way, no grave or parking spot stays booked for
// no one, and the scene's objects and live subscriptions stay level once the cemetery has filled up.

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/staff/AINPCFamily.h"
#include "graveyard/staff/AIPallbearer.h"
#include "graveyard/workers/AIWorker.h"
#include "journeys/Journey.h"
#include "journeys/SavedGame.h"
#include "pilot/FullCemetery.h"
#include "player/Player_JenazahHandler.h"
#include "visitors/ghosts/NpcSetan.h"
#include "visitors/mourners/NpcPelayat.h"

namespace journeys {
namespace {

using pilot::FullCemetery;
using TamrokCode::Interactable_Lahat;
using TamrokCode::LAHAT_STATE;
using TamrokCode::MobilJenazah;

constexpr double kQuarter = 15 * 60;
constexpr int kQuarters = 8;
/// The first quarters fill the cemetery up; the figures of the next three are the level later ones keep.
constexpr int kFirstLevelQuarter = 2;
constexpr int kLastLevelQuarter = 4;
constexpr double kLevelMargin = 0.05;
/// A walker on its way that stays this close (m) to one spot this long (game s) is stuck: the slowest
/// walk (a team slowed by a ghost) covers a metre in well under two seconds, and a hold-up of give and
/// take among agents clears within seconds.
constexpr float kStuckRadius = 1;
constexpr double kStuckSeconds = 30;
/// A grave stays booked while empty for the hearse, team or keeper bringing its coffin; the hand-overs
/// between them happen within a frame, the removal of a destroyed one at the end of it.
constexpr double kBookingGrace = 5;
/// A plot's ghost left haunting this long is chased off: meanwhile it slows whoever comes by.
constexpr double kGhostPatience = 60;
/// The keeper throws from this far (m) from a ghost, within the 5 m she chases it to and clear of the
/// 2.5 m within which a stone leaving her hand passes it.
constexpr float kStanceDistance = 4;
constexpr float kStanceReach = 0.8f;
constexpr float kHandHeight = 1.4f;
constexpr int kBearings = 12;
constexpr int kStancesTried = 4;
constexpr int kStonesEach = 2;
constexpr const char* kHaunting = "NpcSetanStateMengganggu";
/// Game seconds between looks at the cemetery: no walker goes more than a metre off and back so soon.
constexpr double kLookEvery = 0.2;
/// Metres round a stuck walker within which the others are named.
constexpr float kAround = 4;

/// One quarter-hour's figures. The counts are the lowest of all its looks: what leaks raises that
/// floor, while the crowd of the moment (walkers, litter, an open panel) swings above it by more than
/// a leak must be let grow.
struct Quarter {
    int burials = 0;
    int tips = 0;
    size_t objects = std::numeric_limits<size_t>::max();
    size_t subscriptions = std::numeric_limits<size_t>::max();
};

/// A walker being watched: where it was last seen making headway, and since when (game s).
struct Watched {
    engine::Ref<engine::nav::NavAgent> agent;
    engine::Vec3 anchor{0};
    double since = 0;
    bool reported = false;
};

/// What the walker is, by the brain on its object; empty for agents that are no walker of the soak's
/// (ghosts, the thief, the patrols).
std::string KindOf(const engine::SceneObject& object) {
    if (object.GetComponent<TamrokCode::AIPallbearer>()) return "pallbearer team";
    if (object.GetComponent<TamrokCode::AIWorker>()) return "worker";
    if (object.GetComponent<TamrokCode::AINPCFamily>()) return "family member";
    if (object.GetComponent<TamrokCode::AIPelayat>() || object.GetComponent<TamrokCode::NpcPelayat>())
        return "mourner";
    if (object.GetComponent<MobilJenazah>()) return "hearse";
    return {};
}

/// Whether `object` is `root` or in its subtree.
bool Within(const engine::SceneObject& object, const engine::SceneObject& root) {
    for (const engine::SceneObject* at = &object; at; at = at->Parent())
        if (at == &root) return true;
    return false;
}

/// Still on its way: a destination that the agent is walking to and has not reached.
bool OnItsWay(const engine::nav::NavAgent& agent) {
    return agent.IsOnNavMesh() && !agent.IsStopped() && (agent.HasPath() || agent.PathPending());
}

class Soak {
public:
    explicit Soak(pilot::Pilot& game) : pilot(&game) {
        burials_ = TamrokCode::KuburanClass::OnLahatStateUpdate.Subscribe([this](Interactable_Lahat* grave) {
            if (!grave || grave->State() != LAHAT_STATE::ACTIVE_FILLED) return;
            ++Current().burials;
            // The fee follows in the same call.
            fees_.push_back(grave->FeeAmount());
        });
        money_ = TamrokCode::CurrencyEvent::OnCurrencyIncrease.Subscribe([this](TamrokCode::Currency money) {
            if (money.currencyType != TamrokCode::CURRENCY_TYPE::TR || money.amount <= 0) return;
            if (auto fee = std::find(fees_.begin(), fees_.end(), money.amount); fee != fees_.end()) {
                fees_.erase(fee);
                return;
            }
            ++Current().tips;
        });
    }

    engine::World& World() const { return pilot->Game().GetWorld(); }
    double Now() const { return World().time.time; }

    /// Plays the keeper's part until `seconds` of game time have gone since `start`, looking at the
    /// cemetery every kLookEvery of game time, also while she walks.
    void Play(double start, double seconds) {
        start_ = start;
        looking_ = pilot->frameRun.Subscribe([this] { Look(); });
        while (Now() - start_ < seconds && !::testing::Test::HasFailure()) {
            if (NpcSetanRef ghost = GhostToChase())
                Chase(ghost);
            else
                Serve();
        }
        looking_ = {};
    }

    const std::vector<Quarter>& Quarters() const { return quarters_; }
    int Accepted() const { return accepted_; }
    int Chased() const { return chased_; }

private:
    using NpcSetanRef = engine::Ref<TamrokCode::NpcSetan>;

    Quarter& Current() {
        const size_t index = std::min(static_cast<size_t>(std::max(0.0, Now() - start_) / kQuarter),
                                      static_cast<size_t>(kQuarters - 1));
        if (quarters_.size() <= index) quarters_.resize(index + 1);
        return quarters_[index];
    }

    /// The quarter's counts, the walkers and the bookings.
    void Look() {
        if (Now() < nextLook_) return;
        nextLook_ = Now() + kLookEvery;
        Quarter& quarter = Current();
        quarter.objects = std::min(quarter.objects, World().ObjectCount());
        quarter.subscriptions = std::min(quarter.subscriptions, engine::Subscription::LiveCount());
        LookAtWalkers();
        LookAtBookings();
    }

    void LookAtWalkers() {
        const double now = Now();
        std::erase_if(watched_, [](const auto& entry) { return !entry.second.agent.Get(); });
        for (engine::nav::NavAgent* agent : World().FindComponents<engine::nav::NavAgent>()) {
            if (KindOf(agent->Object()).empty()) continue;
            Watched& watch = watched_[agent];
            const engine::Vec3 at = agent->Object().Position();
            if (watch.agent.Get() != agent || !OnItsWay(*agent) || Flat(at, watch.anchor) > kStuckRadius) {
                const bool reported = watch.agent.Get() == agent && watch.reported;
                watch = {engine::Ref<engine::nav::NavAgent>(agent), at, now, reported};
                continue;
            }
            if (now - watch.since > kStuckSeconds && !watch.reported) {
                watch.reported = true;
                ADD_FAILURE() << Stuck(*agent, watch, now);
            }
        }
    }

    std::string Stuck(const engine::nav::NavAgent& agent, const Watched& watch, double now) const {
        const engine::SceneObject& object = agent.Object();
        const engine::Vec3 target = agent.Destination();
        std::string text = fmt::format(
            "at {:.0f} s: {} {} within {} m of ({:.1f}, {:.1f}) for {:.0f} s on its way to ({:.1f}, {:.1f}), "
            "{:.1f} m "
            "short, "
            "at {:.2f} m/s; about it:",
            now - start_, KindOf(object), object.Path(), kStuckRadius, watch.anchor.x, watch.anchor.z,
            now - watch.since, target.x, target.z, agent.RemainingDistance(), glm::length(agent.Velocity()));
        auto note = [&](const engine::SceneObject& other, const std::string& what) {
            const float distance = Flat(other.Position(), object.Position());
            if (&other != &object && distance < kAround)
                text += fmt::format("\n  {} {} {:.1f} m off, {}", what, other.Path(), distance,
                                    other.GetComponent<engine::nav::NavAgent>() &&
                                            OnItsWay(*other.GetComponent<engine::nav::NavAgent>())
                                        ? "on its way"
                                        : "standing");
        };
        for (const engine::nav::NavAgent* other : World().FindComponents<engine::nav::NavAgent>()) {
            const std::string kind = KindOf(other->Object());
            note(other->Object(), kind.empty() ? "agent" : kind);
        }
        if (const engine::SceneObject* keeper = World().Find("Player")) note(*keeper, "the keeper");
        return text;
    }

    /// Since when (game s) each booking has had no holder.
    void LookAtBookings() {
        const double now = Now();
        const std::vector<MobilJenazah*> hearses = World().FindComponents<MobilJenazah>();
        const std::vector<TamrokCode::AIPallbearer*> teams =
            World().FindComponents<TamrokCode::AIPallbearer>();
        const auto handlers = World().FindComponents<TamrokCode::Player::Player_JenazahHandler>();
        const TamrokCode::Player::Player_JenazahHandler* keeper =
            handlers.empty() ? nullptr : handlers.front();
        std::map<const void*, double> unheld;
        auto hold = [&](const void* booking, bool held, const std::string& what) {
            if (held) return;
            auto since = unheldSince_.find(booking);
            const double from = since == unheldSince_.end() ? now : since->second;
            unheld[booking] = from;
            if (now - from > kBookingGrace && !reportedBookings_.contains(booking)) {
                reportedBookings_[booking] = true;
                ADD_FAILURE() << fmt::format("at {:.0f} s: {} for {:.0f} s", now - start_, what, now - from);
            }
        };
        for (Interactable_Lahat* grave : World().FindComponents<Interactable_Lahat>()) {
            if (!grave->IsBooked() || grave->State() != LAHAT_STATE::DIGGED_EMPTY) continue;
            const bool held = std::any_of(hearses.begin(), hearses.end(),
                                          [&](const MobilJenazah* hearse) {
                                              return hearse->lahatTujuan.Get() == grave &&
                                                     hearse->nameState.find("Pergi") == std::string::npos;
                                          }) ||
                              std::any_of(teams.begin(), teams.end(),
                                          [&](const TamrokCode::AIPallbearer* team) {
                                              return team->bookedLahat.Get() == grave;
                                          }) ||
                              (keeper && keeper->bookedLahat.Get() == grave);
            hold(grave, held, grave->Object().Path() + " booked for no one about");
        }
        for (TamrokCode::LahanChunk* plot : World().FindComponents<TamrokCode::LahanChunk>())
            for (const engine::Ref<engine::SceneObject>& spot : plot->spotMobilBooked) {
                if (!spot.Get()) continue;
                const bool held =
                    std::any_of(hearses.begin(), hearses.end(), [&](const MobilJenazah* hearse) {
                        return hearse->kavling.Get() == plot && hearse->lahanTransform.Get() == spot.Get();
                    });
                hold(spot.Get(), held, spot.Get()->Path() + " held by no hearse");
            }
        unheldSince_ = std::move(unheld);
    }

    /// A plot's ghost that has haunted longer than the keeper lets it.
    NpcSetanRef GhostToChase() {
        const double now = Now();
        std::map<const void*, double> haunting;
        NpcSetanRef chase;
        if (engine::SceneObject* live = World().Find("Ghosts/Live"))
            for (engine::SceneObject* child : live->Children()) {
                auto* ghost = child->GetComponent<TamrokCode::NpcSetan>();
                if (!ghost || !child->ActiveInHierarchy() || ghost->nameState != kHaunting) continue;
                auto since = hauntingSince_.find(ghost);
                const double from = since == hauntingSince_.end() ? now : since->second;
                haunting[ghost] = from;
                if (now - from > kGhostPatience) chase = NpcSetanRef(ghost);
            }
        hauntingSince_ = std::move(haunting);
        return chase;
    }

    static engine::Vec3 GlowOf(const engine::SceneObject& ghost) {
        const engine::SceneObject* glow = ghost.Find("Glow");
        return glow ? glow->Position() : ghost.Position() + engine::Vec3(0, 1, 0);
    }
    bool Aiming() const { return pilot->Read("Player_ThrowRock.isAimMode").get<bool>(); }

    /// Places a stone can be thrown at the ghost from: mesh points on a ring round it that the keeper
    /// can walk to and stand at, and from where nothing stands between her hand and the ghost (a dressed
    /// grave's statue or fence does, seen from some sides), the nearest walk first.
    std::vector<engine::Vec3> Stances(const engine::SceneObject& ghost) const {
        const engine::nav::NavMesh& mesh = pilot->Game().Navigation().Mesh();
        const engine::physics::PhysicsWorld& physics = pilot->Game().Physics();
        const engine::Vec3 glow = GlowOf(ghost);
        const engine::SceneObject& player = *World().Find("Player");
        const engine::Vec3 keeper = player.Position();
        const auto& body = *player.GetComponent<engine::physics::CharacterController>();
        const uint32_t stoppedBy =
            static_cast<uint32_t>(body.collisionMask) & physics.CollisionMaskOf(player.layer);
        // The mesh runs on under a bought pallbearer station, a floor half a metre high: she stands only
        // where her body above her step is clear.
        auto standable = [&](engine::Vec3 stance) {
            const engine::Vec3 above = stance + engine::Vec3(0, body.stepOffset + body.radius, 0);
            for (const engine::physics::Collider* collider :
                 physics.OverlapSphere(above, body.radius, stoppedBy))
                if (!Within(collider->Object(), player)) return false;
            return true;
        };
        std::vector<std::pair<float, engine::Vec3>> found;
        for (int bearing = 0; bearing < kBearings; ++bearing) {
            const float angle = glm::radians(360.0f * static_cast<float>(bearing) / kBearings);
            const engine::Vec3 around = engine::Vec3(glow.x, keeper.y, glow.z) +
                                        kStanceDistance * engine::Vec3(std::sin(angle), 0, std::cos(angle));
            engine::Vec3 stance;
            if (!mesh.SamplePosition(around, 1.0f, engine::nav::kAllAreas, stance) || !standable(stance))
                continue;
            const engine::nav::NavPath path = mesh.CalculatePath(keeper, stance, engine::nav::kAllAreas);
            if (path.status != engine::nav::NavPathStatus::Complete) continue;
            const engine::Vec3 hand = stance + engine::Vec3(0, kHandHeight, 0);
            const float distance = glm::length(glow - hand);
            engine::physics::RaycastHit hit;
            if (physics.Raycast(hand, (glow - hand) / distance, distance, hit) && hit.object &&
                !Within(*hit.object, ghost))
                continue;
            found.emplace_back(path.Length(), stance);
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<engine::Vec3> stances;
        for (const auto& [length, stance] : found) stances.push_back(stance);
        return stances;
    }

    /// Leaves the counter and goes from place to place round the ghost, throwing stones at it from each,
    /// until it flees.
    void Chase(const NpcSetanRef& ghost) {
        while (PanelOpen()) {
            pilot->Press("Escape");
            pilot->Wait(0.3);
        }
        auto fled = [&] { return !ghost || ghost->IsFleeing(); };
        int thrown = 0;
        int places = 0;
        // As a player would, the keeper tries the next place when one does not serve; the run fails only
        // when none does.
        std::string unserved;
        auto passOver = [&](engine::Vec3 stance, const pilot::PilotFailure& failure) {
            unserved +=
                fmt::format("\n  ({:.1f}, {:.2f}, {:.1f}): {}", stance.x, stance.y, stance.z, failure.what());
        };
        for (const engine::Vec3& stance : Stances(ghost->Object())) {
            if (fled() || places == kStancesTried) break;
            ++places;
            try {
                pilot->Walk(stance, "a place to throw at the ghost from", kStanceReach);
            } catch (const pilot::PilotFailure& failure) {
                passOver(stance, failure);
                continue;
            }
            for (int stone = 0; stone < kStonesEach && !fled(); ++stone, ++thrown) {
                if (!Aiming()) {
                    pilot->Press("Right");
                    pilot->Until([&] { return Aiming(); }, 1, "aiming");
                    pilot->Wait(0.3);
                }
                if (fled()) break;
                try {
                    pilot->Look(GlowOf(ghost->Object()), 0.1f);
                } catch (const pilot::PilotFailure& failure) {
                    // The view does not settle on the ghost from here.
                    passOver(stance, failure);
                    break;
                }
                pilot->Press("Left");
                for (double waited = 0; waited < 3 && !fled(); waited += 0.1) pilot->Wait(0.1);
            }
        }
        if (Aiming()) pilot->Press("Right");
        pilot->Wait(0.3);
        ASSERT_TRUE(fled()) << thrown << " stones thrown from " << places << " places at "
                            << ghost->Object().Path() << unserved;
        ++chased_;
    }

    /// One step at the counter: opens the reception when it is not, and accepts the customer shown when
    /// the grave it offers is ready.
    void Serve() {
        if (!ReceptionOpen(*pilot)) {
            if (PanelOpen()) {
                pilot->Press("Escape");
            } else {
                Face(*pilot, "Loket");
                pilot->Press("E");
            }
            pilot->Wait(0.3);
            return;
        }
        if (MobilJenazah* customer = CustomerAtCounter(*pilot)) {
            auto* reception = World().Find(kReceptionPanel)->GetComponent<TamrokCode::Panel_PenerimaanTamu>();
            const Interactable_Lahat* grave = reception->currentSelectedLahat.Get();
            if (grave && grave->State() == LAHAT_STATE::DIGGED_EMPTY && !grave->IsBooked()) {
                engine::Ref<MobilJenazah> hearse(customer);
                pilot->Click(std::string(kReceptionPanel) + "/Card/Choice/Accept");
                pilot->Wait(0.1);
                if (hearse && hearse->lahatTujuan.Get()) ++accepted_;
            }
        }
        pilot->Wait(0.25);
    }

    pilot::Pilot* pilot;
    double start_ = 0;
    std::vector<Quarter> quarters_;
    double nextLook_ = 0;
    std::vector<int32_t> fees_;
    std::map<const engine::nav::NavAgent*, Watched> watched_;
    std::map<const void*, double> unheldSince_;
    std::map<const void*, bool> reportedBookings_;
    std::map<const void*, double> hauntingSince_;
    int accepted_ = 0;
    int chased_ = 0;
    engine::Subscription burials_;
    engine::Subscription money_;
    engine::Subscription looking_;
};

TEST_F(Journey, Soak) {
    SaveFolder folder("soak");
    FullCemetery::Write(folder.path);
    pilot::PilotOptions options = JourneyOptions("gameplay");
    options.dataDir = folder.path.string();
    pilot = std::make_unique<::pilot::Pilot>(options);
    pilot->Wait(2);
    const auto graves = pilot->Game().GetWorld().FindComponents<Interactable_Lahat>();
    ASSERT_EQ(std::count_if(graves.begin(), graves.end(),
                            [](const Interactable_Lahat* grave) {
                                return grave->State() != LAHAT_STATE::LOCKED &&
                                       grave->Level() == FullCemetery::kGraveLevel;
                            }),
              FullCemetery::kGraves)
        << "the full cemetery loaded";
    Stage("start");

    Soak soak(*pilot);
    soak.Play(soak.Now(), kQuarters * kQuarter);
    Stage("end");

    const std::vector<Quarter>& quarters = soak.Quarters();
    std::string figures;
    for (size_t q = 0; q < quarters.size(); ++q)
        figures += fmt::format(
            "\nquarter {}: {} burials, {} tips, at the fewest {} objects and {} subscriptions", q + 1,
            quarters[q].burials, quarters[q].tips, quarters[q].objects, quarters[q].subscriptions);
    RecordProperty("figures", figures);
    std::printf("%s\n%d customers accepted, %d ghosts chased off\n", figures.c_str(), soak.Accepted(),
                soak.Chased());
    if (::testing::Test::HasFailure()) return;
    ASSERT_EQ(quarters.size(), static_cast<size_t>(kQuarters));
    size_t objects = 0;
    size_t subscriptions = 0;
    for (int q = kFirstLevelQuarter; q <= kLastLevelQuarter; ++q) {
        objects = std::max(objects, quarters[q - 1].objects);
        subscriptions = std::max(subscriptions, quarters[q - 1].subscriptions);
    }
    for (int q = 1; q <= kQuarters; ++q) {
        const Quarter& quarter = quarters[q - 1];
        EXPECT_GT(quarter.burials, 0) << "burials in quarter " << q << figures;
        EXPECT_GT(quarter.tips, 0) << "tips in quarter " << q << figures;
        if (q <= kLastLevelQuarter) continue;
        EXPECT_LE(static_cast<double>(quarter.objects), static_cast<double>(objects) * (1 + kLevelMargin))
            << "scene objects climb by quarter " << q << figures;
        EXPECT_LE(static_cast<double>(quarter.subscriptions),
                  static_cast<double>(subscriptions) * (1 + kLevelMargin))
            << "subscriptions climb by quarter " << q << figures;
    }
}

}  // namespace
}  // namespace journeys
