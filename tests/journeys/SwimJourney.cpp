// A keeper takes a dip: he walks from the gate to the pond, wades in down its east bank until he
// swims, swims across to the west side and walks out up the bank there, then on along the lawn.

#include <string>

#include "journeys/Journey.h"
#include "journeys/SavedGame.h"

namespace journeys {
namespace {

/// The pond's middle and the half-widths of its water, metres (content/templates/grounds/pond.json).
const engine::Vec3 kPond{-21, 0, -6};
constexpr float kHalfWidth = 3.8f;
/// Where the floor is deep enough to swim, from the middle along x.
constexpr float kDeep = 2.5f;

SavedJson PreparedSave() {
    SavedJson document = SavedGame(20000);
    document["questStatuses"] =
        SavedQuestsDone({"quest_meet_darmo", "quest_dig_grave", "quest_receive_guest", "quest_first_burial"});
    return document;
}

class Swimmer {
public:
    explicit Swimmer(pilot::Pilot& game) : pilot(&game) {}

    bool Swimming() const { return pilot->Read("Player:PlayerSwimmingNormal.IsSwimming").get<bool>(); }
    engine::Vec3 At() const {
        auto p = pilot->Read("Player:position");
        return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    }
    std::string Clip() const { return pilot->Read("Player:Animator.state").get<std::string>(); }

private:
    pilot::Pilot* pilot;
};

TEST_F(Journey, Swim) {
    SaveFolder folder("swim", PreparedSave());
    pilot::PilotOptions options = JourneyOptions("gameplay");
    options.dataDir = folder.path.string();
    pilot = std::make_unique<::pilot::Pilot>(options);
    Swimmer keeper(*pilot);
    pilot->Wait(3);
    Stage("loaded");
    ASSERT_FALSE(keeper.Swimming());

    // To the lawn east of the pond, then in: down the bank he wades until the water takes him.
    pilot->Walk(kPond + engine::Vec3(kHalfWidth + 1.5f, 0, 0), "the east side of the pond");
    Stage("at-the-pond");
    pilot->Walk(kPond + engine::Vec3(kDeep - 0.8f, 0, 0), "the deep water", 0.6f);
    pilot->Until([&] { return keeper.Swimming(); }, 2, "swimming");
    EXPECT_LT(keeper.At().y, -0.9f) << "the water is above his waist";
    EXPECT_EQ(keeper.Clip(), "Blend");
    Stage("in-the-water");

    // Across, swimming on with the stroke on the way.
    pilot->Look(kPond + engine::Vec3(-kHalfWidth - 2, 0.8f, 0), 1.0f);
    pilot->Hold("W");
    pilot->Wait(0.8);
    EXPECT_TRUE(keeper.Swimming());
    EXPECT_LT(keeper.At().x, kPond.x + kDeep - 0.8f) << "swimming west";
    Stage("swimming-across");
    pilot->Release("W");
    pilot->Wait(1);
    EXPECT_TRUE(keeper.Swimming()) << "treading water mid-pond";
    Stage("treading-water");

    // Out up the west bank, where the lawn runs to the wall, and on along it.
    pilot->Walk(kPond + engine::Vec3(-kHalfWidth - 1.2f, 0, 0), "the west side of the pond");
    pilot->Until([&] { return !keeper.Swimming(); }, 1, "out of the water");
    EXPECT_GT(keeper.At().y, -0.05f) << "up on the lawn";
    Stage("out");
    pilot->Walk(kPond + engine::Vec3(-kHalfWidth - 1.2f, 0, 6), "along the lawn");
    EXPECT_FALSE(keeper.Swimming());
    EXPECT_EQ(keeper.Clip(), "Locomotion");
    Stage("walking-on");
}

}  // namespace
}  // namespace journeys
