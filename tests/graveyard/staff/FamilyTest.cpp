// Family members on a real navigation mesh: one released at the grave tips once for the keeper's covering
// and goes home however long his walk there takes, and one made beyond his carrier's ground follows him.

#include <gtest/gtest.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "foundation/core/ai/AIBrain.h"
#include "graveyard/GraveyardTypes.h"
#include "graveyard/graves/GravesFixture.h"
#include "graveyard/registry/Idle_AIState.h"
#include "graveyard/registry/MoveToTarget_AIState.h"
#include "graveyard/staff/AINPCFamily.h"

namespace {

using namespace TamrokCode;
using engine::Vec3;

/// Fee of a grave with the default skins; the family tips half of it.
constexpr int kFee = 10000;

struct Walk {
    const char* arrives;
    /// Metres from the grave the member starts his walk, at 0.5 m/s.
    float distance;
};

class FamilyAtTheGrave : public gravestest::GravesTest, public testing::WithParamInterface<Walk> {
protected:
    FamilyAtTheGrave() {
        RegisterGraveyardTypes();
        engine::nav::NavBakeInput ground;
        ground.AddTriangles({{-60, 0, -60}, {60, 0, -60}, {60, 0, 60}, {-60, 0, 60}}, {0, 2, 1, 0, 3, 2});
        EXPECT_TRUE(navigation.Bake(ground, engine::nav::NavBakeSettings{}, {}));
        engine::SceneObject& home = world.CreateObject("Home");
        home.SetPosition(Vec3(-20, 0, 0));
        world.Find("Registry")->GetComponent<KuburanManager>()->homePoint = &home;
    }

    AINPCFamily& Member(Interactable_Lahat& grave, float distance) {
        engine::SceneObject& object = world.CreateObject("Member");
        object.SetPosition(grave.Object().Position() + Vec3(distance, 0, 0));
        object.AddComponent<engine::nav::NavAgent>().speed = 0.5f;
        object.AddComponent<AI::AIBrain>();
        auto& member = object.AddComponent<AINPCFamily>();
        member.idleState = &object.AddComponent<Idle_AIState>();
        member.moveToState = &object.AddComponent<MoveToTarget_AIState>();
        Frames(1);
        member.SetFollowPlayer({}, &grave);
        member.isCandidateToCoverLahat = true;
        return member;
    }

    engine::nav::Navigation navigation{world};
};

TEST_P(FamilyAtTheGrave, TipsOnceForTheKeepersCoveringAndGoesHome) {
    Interactable_Lahat& grave = DugGrave();
    ASSERT_TRUE(grave.SetStartFilling());
    grave.SetFilledStartWaitCoverCountdown("graveyard/clump", false);
    const engine::Ref<AINPCFamily> member(&Member(grave, GetParam().distance));
    member->ReleaseFromPallbearer();
    ASSERT_TRUE(member->HasVisitPoint());
    const int before = CurrencyClass::GetCurrentTRAmount();

    Seconds(8);
    grave.Interact({});
    DropAllClumps(Dig(grave));
    ASSERT_EQ(grave.State(), LAHAT_STATE::ACTIVE_FILLED);

    Seconds(100);
    EXPECT_EQ(grave.State(), LAHAT_STATE::FLAT);
    EXPECT_EQ(CurrencyClass::GetCurrentTRAmount(), before + kFee + kFee / 2);
    EXPECT_TRUE(grave.bookedJiarahPoint.empty());
    EXPECT_EQ(member.Get(), nullptr) << "home and gone";
}

INSTANTIATE_TEST_SUITE_P(HoweverLongTheWalk, FamilyAtTheGrave,
                         testing::Values(Walk{"BeforeTheCovering", 1}, Walk{"WhileCovered", 12},
                                         Walk{"AfterTheGraveIsFlat", 40}),
                         [](const testing::TestParamInfo<Walk>& row) { return row.param.arrives; });

/// A family is made at its carrier's family points, a few metres behind him: at the edge of the ground
/// those fall on ground beyond it, which has no way back. The member starts on the carrier's side and
/// follows him in.
TEST_F(FamilyAtTheGrave, MadeBeyondTheCarriersGroundFollowsHimIn) {
    engine::nav::NavBakeInput ground;
    ground.AddTriangles({{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}}, {0, 2, 1, 0, 3, 2});
    ground.AddTriangles({{-20, 0, -28}, {20, 0, -28}, {20, 0, -22}, {-20, 0, -22}}, {0, 2, 1, 0, 3, 2});
    ASSERT_TRUE(navigation.Bake(ground, engine::nav::NavBakeSettings{}, {}));
    engine::SceneObject& carrier = world.CreateObject("Keeper");
    carrier.SetPosition(Vec3(0, 0, -19));
    engine::SceneObject& point = world.CreateObject("FamilyPoint");
    point.SetPosition(Vec3(0, 0, -23.5f));
    engine::SceneObject& object = world.CreateObject("Member");
    object.SetPosition(point.Position());
    auto& walker = object.AddComponent<engine::nav::NavAgent>();
    object.AddComponent<AI::AIBrain>();
    auto& member = object.AddComponent<AINPCFamily>();
    member.idleState = &object.AddComponent<Idle_AIState>();
    member.moveToState = &object.AddComponent<MoveToTarget_AIState>();
    member.movingToFamilyPoint = &object.AddComponent<FollowFamilyPoint_AIState>();
    Frames(1);
    ASSERT_TRUE(walker.IsOnNavMesh());

    member.Setup(&carrier, {}, &point, false, nullptr);
    point.SetPosition(Vec3(0, 0, -5));
    Seconds(10);
    EXPECT_LT(glm::distance(object.Position(), point.Position()), 0.5f)
        << "at " << object.Position().x << ", " << object.Position().z;
}

}  // namespace
