// Contacts: fast things never pass a thin trigger unseen, transform-moved colliders report, bodies
// report landing.

#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace {

using engine::Vec3;
using namespace engine::physics;
using physicstest::ContactLog;
using physicstest::Scene;

/// Flies its object along +X at a fixed speed by its transform.
class Slider : public engine::Component {
public:
    static void Describe(engine::Schema<Slider>&) {}
    // The step grows as the frame rate falls: 30 m/s is 1 m a frame at 30 fps and about 0.21 m at
    // 144. The object jumps from place to place, with no velocity for the physics to read.
    void OnUpdate(float dt) override { Object().SetPosition(Object().Position() + Vec3(speed * dt, 0, 0)); }
    float speed = 30;
};

// CaseName uses the values as indices into its table of names, so both lists must keep the same
// order. The first two drive the stone by a Rigidbody; MovedTrigger has no body and is carried by
// Slider.
enum class Stone { SolidBody, TriggerBody, MovedTrigger };

struct FastCase {
    Stone stone;
    float fps;
};

// Test names must be unique within the suite and hold no spaces or punctuation, so the rate is cut
// to a whole number: TriggerBody at 144 gives "TriggerBody144fps". Two rates differing only in
// their fraction would clash.
std::string CaseName(const testing::TestParamInfo<FastCase>& info) {
    const char* stones[] = {"SolidBody", "TriggerBody", "MovedTrigger"};
    return stones[static_cast<int>(info.param.stone)] + std::to_string(static_cast<int>(info.param.fps)) +
           "fps";
}

class FastStone : public testing::TestWithParam<FastCase> {};

// The stone touches the gate only while its centre is between 7.25 and 7.35 (0.01 half thickness
// plus 0.04 radius on each side). At 30 fps it steps from 7 to 8, so a test of end positions alone
// would see nothing; the contact has to come from the path between them.
TEST_P(FastStone, NeverMissesAThinTrigger) {
    Scene scene;
    auto& gate = scene.Box("Gate", {7.3f, 0, 0}, {0.02f, 2, 2}, true);
    auto& gateLog = gate.AddComponent<ContactLog>();
    auto& stone = scene.world.CreateObject("Stone");
    auto& stoneLog = stone.AddComponent<ContactLog>();
    auto& sphere = stone.AddComponent<SphereCollider>();
    sphere.radius = 0.04f;
    // Without a body, the collider is marked as moving and Slider changes the transform. The other
    // two kinds share the body path and differ only in whether the sphere is itself a trigger.
    if (GetParam().stone == Stone::MovedTrigger) {
        sphere.isTrigger = sphere.moving = true;
        sphere.Refresh();
        stone.AddComponent<Slider>();
    } else {
        sphere.isTrigger = GetParam().stone == Stone::TriggerBody;
        sphere.Refresh();
        auto& body = stone.AddComponent<Rigidbody>();
        body.useGravity = false;
        body.SetVelocity({30, 0, 0});
    }

    // 0.6 s at 30 fps is 18 frames, which takes the stone to about x = 18.
    scene.Run(0.6f, GetParam().fps);

    // Well past the gate at 7.3, so the trigger reported the stone without stopping it.
    EXPECT_GT(stone.Position().x, 12);
    // Comparing the whole list also rules out a second enter for the same pass.
    EXPECT_EQ(gateLog.enters, std::vector<std::string>{"Stone"});
    EXPECT_EQ(gateLog.exits, std::vector<std::string>{"Stone"});
    EXPECT_EQ(stoneLog.enters, std::vector<std::string>{"Gate"});
}

INSTANTIATE_TEST_SUITE_P(Physics, FastStone,
                         testing::Values(FastCase{Stone::SolidBody, 30}, FastCase{Stone::SolidBody, 60},
                                         FastCase{Stone::SolidBody, 144}, FastCase{Stone::TriggerBody, 30},
                                         FastCase{Stone::TriggerBody, 60}, FastCase{Stone::TriggerBody, 144},
                                         FastCase{Stone::MovedTrigger, 30}, FastCase{Stone::MovedTrigger, 60},
                                         FastCase{Stone::MovedTrigger, 144}),
                         CaseName);

// The same path as above against a solid wall: at 60 fps the stone moves 0.5 m a frame and the
// wall is 0.02 m thick.
TEST(Physics, FastBodyDoesNotTunnelThroughAThinWall) {
    Scene scene;
    auto& wall = scene.Box("Wall", {7.3f, 0, 0}, {0.02f, 2, 2});
    auto& wallLog = wall.AddComponent<ContactLog>();
    auto& stone = scene.world.CreateObject("Stone");
    stone.AddComponent<SphereCollider>().radius = 0.04f;
    auto& body = stone.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.SetVelocity({30, 0, 0});
    scene.Run(0.6f, 60);
    EXPECT_LT(stone.Position().x, 7.3f);
    // One entry, so the stone does not leave and touch the wall again within the run.
    EXPECT_EQ(wallLog.enters, std::vector<std::string>{"Stone"});
}

// The zone spans x = 2.5 to 3.5 and the walker reaches 0.2 either way, so they overlap while its
// centre is between 2.3 and 3.7. At 0.1 a frame the walk ends at 5.9, clear of the far side.
TEST(Physics, TransformMovedColliderEntersAndLeavesATrigger) {
    Scene scene;
    auto& zone = scene.Box("Zone", {3, 0, 0}, {1, 1, 1}, true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    auto& walker = scene.Box("Walker", {0, 0, 0}, {0.4f, 0.4f, 0.4f});
    auto& walkerLog = walker.AddComponent<ContactLog>();
    std::vector<size_t> entersSeen;
    for (int frame = 0; frame < 60; ++frame) {
        // Moved before the frame runs, so entersSeen[n] is the count with the walker at n * 0.1.
        walker.SetPosition({frame * 0.1f, 0, 0});
        scene.world.Frame(1.0f / 50);
        entersSeen.push_back(zoneLog.enters.size());
    }
    EXPECT_EQ(zoneLog.enters, std::vector<std::string>{"Walker"});
    EXPECT_EQ(zoneLog.exits, std::vector<std::string>{"Walker"});
    EXPECT_EQ(walkerLog.enters, std::vector<std::string>{"Zone"});
    EXPECT_EQ(walkerLog.exits, std::vector<std::string>{"Zone"});
    // Entered when its edge reached the zone's (x = 2.3), not before.
    EXPECT_EQ(entersSeen[22], 0u);
    // Frame 22 is at x = 2.2 and frame 25 at 2.5. Frame 23, where the edges just meet, is left
    // unchecked because rounding could decide it either way.
    EXPECT_EQ(entersSeen[25], 1u);
}

// Pairs at rest are not tested again: a contact holds while both stand still and ends when either
// moves off, even where their bounds still overlap (a ball beside the corner of a box).
TEST(Physics, ContactAtRestLastsUntilEitherMovesOff) {
    Scene scene;
    auto& zone = scene.Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
    zone.GetComponent<BoxCollider>()->moving = true;
    zone.GetComponent<BoxCollider>()->Refresh();
    auto& zoneLog = zone.AddComponent<ContactLog>();
    auto& ball = scene.world.CreateObject("Ball");
    ball.SetPosition({0.3f, 0.3f, 0});
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.radius = 0.15f;
    sphere.moving = true;
    sphere.Refresh();
    // The zone's corner is at (0.5, 0.5), 0.16 away on both axes, so the ball's centre is about
    // 0.226 from it, more than its radius of 0.15.
    const Vec3 besideCorner{0.66f, 0.66f, 0};

    // Fifty frames at rest must give a single enter: the contact is neither dropped nor reported
    // anew.
    scene.Run(1, 50);
    EXPECT_EQ(zoneLog.enters, std::vector<std::string>{"Ball"});
    ball.SetPosition(besideCorner);
    scene.Run(0.1f, 50);
    EXPECT_EQ(zoneLog.exits, std::vector<std::string>{"Ball"}) << "the ball moved off";

    ball.SetPosition({0.3f, 0.3f, 0});
    scene.Run(1, 50);
    EXPECT_EQ(zoneLog.enters.size(), 2u);
    // Puts the zone at -0.36 on both axes, which gives the same offset between the two as before,
    // this time with the ball standing still.
    zone.SetPosition(ball.Position() - besideCorner);
    scene.Run(0.1f, 50);
    EXPECT_EQ(zoneLog.exits.size(), 2u) << "the zone moved off";
}

TEST(Physics, DestroyedPartnerEndsTheContact) {
    Scene scene;
    auto& zone = scene.Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    auto& visitor = scene.world.CreateObject("Visitor");
    AddAgentCapsule(visitor, 0.3f, 1.8f);
    scene.Run(0.1f, 50);
    // Fatal, since an exit means nothing if the visitor was not inside first.
    ASSERT_EQ(zoneLog.enters, std::vector<std::string>{"Visitor"});
    scene.world.Destroy(visitor);
    scene.Run(0.1f, 50);
    // ContactLog writes "(gone)" when the contact's handle no longer yields an object, so the exit
    // arrives although the partner cannot be named.
    EXPECT_EQ(zoneLog.exits, std::vector<std::string>{"(gone)"});
}

TEST(Physics, ThrownBodyLandsAndRestsOnTheGround) {
    Scene scene;
    scene.Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    auto& coffin = scene.Box("Coffin", {0, 1.5f, 0}, {0.6f, 0.4f, 1.8f});
    auto& log = coffin.AddComponent<ContactLog>();
    auto& body = coffin.AddComponent<Rigidbody>();
    body.mass = 40;
    // An impulse is mass times change of velocity: 40 kg times (0, 2, 5) throws the coffin up at 2
    // m/s and along +z at 5 m/s.
    body.AddImpulse(Vec3(0, 2, 5) * 40.0f);
    scene.Run(3, 60);
    EXPECT_EQ(log.enters, std::vector<std::string>{"Ground"});
    // Settling must not break the contact, not even for one frame.
    EXPECT_TRUE(log.exits.empty());
    // The ground's top is at y = 0 and the coffin is 0.4 high, so lying flat its centre is at 0.2.
    EXPECT_NEAR(coffin.Position().y, 0.2f, 0.03f);
    EXPECT_GT(coffin.Position().z, 1);
    EXPECT_LT(glm::length(body.Velocity()), 0.05f);
}

}  // namespace
