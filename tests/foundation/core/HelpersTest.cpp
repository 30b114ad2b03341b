// The small shared helpers: delayed callbacks tied to their component, chances, child removal and the
// exact-type test of data assets.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Random.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/DataAssetTypeChecker.h"
#include "foundation/core/ProbabilityHelper.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/WaitForSecondsHelper.h"

namespace {

using namespace TamrokCode;

class HelpersTest : public foundationtest::FoundationTest {
protected:
    /// A component to run routines on.
    class Owner : public engine::Component {
    public:
        static void Describe(engine::Schema<Owner>&) {}
    };
};

TEST_F(HelpersTest, ADelayedCallbackWaitsForTheNextResumptionAndDiesWithItsComponent) {
    auto& owner = world.CreateObject("Owner").AddComponent<Owner>();
    // The routines hold these counters by reference and outlive the Run calls, so the counters
    // have to stay in scope for as long as frames are played.
    int zero = 0, late = 0, endOfFrame = 0;
    owner.Run(WaitForSecondsHelper::WaitForSecondsWithCallback(0, [&] { ++zero; }));
    owner.Run(WaitForSecondsHelper::WaitForSecondsWithCallback(0.25f, [&] { ++late; }));
    owner.Run(WaitForSecondsHelper::WaitForOneFrameWithCallback([&] { ++endOfFrame; }));
    // An empty callback is accepted: this routine comes to its end in the first frame along with
    // the others and simply has nothing to call.
    owner.Run(WaitForSecondsHelper::WaitForSecondsWithCallback(0, nullptr));
    // Even a wait of zero seconds does not call back inside Run; the count moves only once a frame
    // has passed.
    EXPECT_EQ(zero, 0);
    Frames(1);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(endOfFrame, 1);
    EXPECT_EQ(late, 0);

    // The 0.25 second wait is still pending here. Deactivating the object ends it, so the frames
    // that follow find no routine left to resume.
    owner.Object().SetActive(false);
    Frames(5);
    EXPECT_EQ(late, 0);
}

TEST_F(HelpersTest, ChanceOfZeroNeverHappensAndChanceAboveOneAlwaysDoes) {
    // A fixed seed makes the thousand draws the same in every run.
    engine::Random random(7);
    int zero = 0, above = 0, weighted = 0;
    for (int i = 0; i < 1000; ++i) {
        zero += ProbabilityHelper::GetChance(random, 0);
        // Each success adds one, so a total of exactly 1000 means that no draw failed, and a total
        // of 0 that none succeeded.
        above += ProbabilityHelper::GetChance(random, 1.5f);
        weighted += ProbabilityHelper::GetWeightedChance(random, 5, 0);
    }
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(above, 1000);
    EXPECT_EQ(weighted, 0);
}

TEST_F(HelpersTest, DeleteChildByNameRemovesOnlyTheFirstOfTwoNamesakes) {
    engine::SceneObject& parent = world.CreateObject("Parent");
    world.CreateObject("Lamp", &parent);
    world.CreateObject("Lamp", &parent);
    // The second Lamp is remembered before the deletion because the list closes up afterwards: the
    // survivor moves from index 1 to index 0. Had the wrong namesake been removed, this reference
    // would no longer match the child that is left.
    const engine::Ref<engine::SceneObject> kept = parent.Children()[1]->Self();
    TransformClass::DeleteChildByName(parent, "Lamp");
    ASSERT_EQ(parent.Children().size(), 1u);
    EXPECT_EQ(parent.Children()[0], kept.Get());
}

TEST_F(HelpersTest, TypeCheckerMatchesExactTypesOnly) {
    const ItemData& flower = Flower("melati");
    const ItemData& purse = Purse("kantong", 10);
    const ItemData& rose = Flower("mawar");
    // Two flowers with different ids match, because it is the type that is compared and not the
    // asset itself.
    EXPECT_TRUE(DataAssetTypeChecker::IsMatch(&flower, &rose));
    EXPECT_FALSE(DataAssetTypeChecker::IsMatch(&flower, &purse));
    using List = std::vector<const engine::DataAsset*>;
    // One entry of the right type is enough. The null entry is passed over, the purse does not
    // match, and the rose in third place decides; the empty list below therefore has no match.
    EXPECT_TRUE(DataAssetTypeChecker::IsMatch(&flower, List{nullptr, &purse, &rose}));
    EXPECT_FALSE(DataAssetTypeChecker::IsMatch(&flower, List{}));
    // A null reference asset is an error in both overloads, unlike a null entry in the list, which
    // is merely skipped.
    EXPECT_THROW(DataAssetTypeChecker::IsMatch(nullptr, &rose), std::invalid_argument);
    EXPECT_THROW(DataAssetTypeChecker::IsMatch(nullptr, List{&rose}), std::invalid_argument);
}

}  // namespace
