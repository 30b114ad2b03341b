// The character controller: big moves at a low frame rate never pass through walls or floors; steps
// are climbed, walls are not; an overlap is left at a bounded speed.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "PhysicsScene.h"
#include "engine/physics/CharacterController.h"

namespace {

using engine::Vec3;
using namespace engine::physics;
using physicstest::Scene;

// Sets only the length of a world frame, about 0.067 s; Move is given a distance for the frame,
// not a speed.
constexpr float kFps = 15;

/// A thin floor (top at y = 0) and thin walls at x = 2 and z = 2 around a character at the origin.
struct Room : Scene {
    Room() {
        // A box is given by its centre and full size: centre -0.05 with height 0.1 puts the top at
        // 0, and the wall at 2.05 with thickness 0.1 has its near face at 2.
        Box("Floor", {0, -0.05f, 0}, {40, 0.1f, 40});
        Box("WallX", {2.05f, 1.5f, 0}, {0.1f, 3, 40});
        Box("WallZ", {0, 1.5f, 2.05f}, {40, 3, 0.1f});
        auto& player = world.CreateObject("Player");
        player.SetPosition({0, 0.5f, 0});
        character = &player.AddComponent<CharacterController>();
    }
    CharacterController* character;
};

struct BigMove {
    const char* name;
    // The distance asked for in one frame, in metres, many times the 0.1 m thickness of the walls
    // in the worst rows. Testing only the end position would miss the wall altogether.
    Vec3 perFrame;
    bool endsGrounded;
};

TEST(Physics, CharacterNeverPassesWallsOrFloorsAt15Fps) {
    const BigMove moves[] = {
        {"falling fast", {0, -4, 0}, true},
        {"running into a wall", {1.5f, -0.5f, 0}, true},
        {"a lunge far through a wall", {9, 0, 0}, true},
        {"diving into a corner", {3, -3, 3}, true},
        {"along a wall", {0.5f, -0.2f, 2}, true},
        {"jumping against a wall", {1, 0.1f, 0}, false},
    };
    for (const BigMove& move : moves) {
        // A new room for each row, so no position or ground contact carries over.
        Room room;
        CharacterController& c = *room.character;
        // Repeating the move keeps pressing the character against the surface, which would expose
        // a slow creep through it as well as a jump across it.
        for (int frame = 0; frame < 12; ++frame) {
            c.Move(move.perFrame);
            room.world.Frame(1 / kFps);
            Vec3 p = c.Object().Position();
            ASSERT_GE(p.y, -1e-3f) << move.name << ", frame " << frame;
            // The position is the character's centre line, so its side is one radius further out;
            // the margin only absorbs rounding.
            ASSERT_LE(p.x + c.radius, 2.0f + 1e-3f) << move.name << ", frame " << frame;
            ASSERT_LE(p.z + c.radius, 2.0f + 1e-3f) << move.name << ", frame " << frame;
        }
        if (move.endsGrounded) {
            // The lunge has no downward part, so a short move down lets every row that ends on the
            // floor find it before the check.
            c.Move({0, -0.5f, 0});
            EXPECT_TRUE(c.IsGrounded()) << move.name;
            EXPECT_NEAR(c.Object().Position().y, c.skinWidth, 0.03f) << move.name;
        }
    }
}

TEST(Physics, CharacterClimbsStepsAndSlidesAlongWalls) {
    Room room;
    // Both boxes reach from z = -7 to -3. The step's top is at 0.125 + 0.125 = 0.25 and the
    // ledge's at 0.35 + 0.35 = 0.7.
    room.Box("Step", {1, 0.125f, -5}, {1, 0.25f, 4});
    room.Box("Ledge", {-1, 0.35f, -5}, {1, 0.7f, 4});
    CharacterController& c = *room.character;
    auto walk = [&](Vec3 perFrame, int frames) {
        int flags = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // The constant pull down stands in for gravity, as Move applies just what it is given.
            // Flags are gathered over all frames, so a single touch is enough.
            flags |= c.Move(perFrame + Vec3(0, -0.3f, 0));
            room.world.Frame(1 / kFps);
        }
        return flags;
    };
    // Two frames of 0.3 m cover the 0.5 m drop from the starting height.
    walk({0, 0, 0}, 2);
    ASSERT_TRUE(c.IsGrounded());

    c.Object().SetPosition({1, 0, -1});
    // Ten frames of 0.3 m lead from z = -1 to -4, a metre past the front edge of the step.
    walk({0, 0, -0.3f}, 10);
    EXPECT_NEAR(c.Object().Position().y, 0.25f + c.skinWidth, 0.03f) << "climbed the 0.25 m step";

    c.Object().SetPosition({-1, 0, -1});
    room.world.Frame(1 / kFps);
    int flags = walk({0, 0, -0.3f}, 10);
    EXPECT_LT(c.Object().Position().y, 0.1f) << "stayed below the 0.7 m ledge";
    EXPECT_TRUE(flags & kCollidedSides);
    EXPECT_GT(c.Object().Position().z, -3.0f - c.radius - 0.05f);

    c.Object().SetPosition({1.5f, 0, 1});
    room.world.Frame(1 / kFps);
    // The x part pushes into the wall at 2 all the time, while the z part could carry the
    // character from 1 towards 2. Stopping dead at the wall would leave z near 1.
    walk({0.4f, 0, 0.1f}, 10);
    EXPECT_NEAR(c.Object().Position().x, 2 - c.radius, 0.05f);
    EXPECT_GT(c.Object().Position().z, 1.5f) << "slid along the wall";
}

TEST(Physics, CharacterIsPushedOutOfAnOverlapNoFasterThanItsRecoverSpeed) {
    struct Overlap {
        const char* name;
        bool crate;
        Vec3 placedAt;
        // Where the character should end in x; the height is compared with the skin width instead,
        // as both cases finish standing on the floor.
        Vec3 out;
    };
    // The crate spans x from -0.1 to 0.9, so it overlaps a character at the origin by 0.4 m.
    const Overlap overlaps[] = {
        {"a crate turned on around it", true, {0, 0.02f, 0}, {-0.4f, 0, 0}},
        {"placed deep into the floor", false, {0, -0.8f, 0}, {0, 0, 0}},
    };
    for (const Overlap& overlap : overlaps) {
        // The limit is a speed, so the distance allowed in one frame has to shrink as the frame
        // rate grows.
        for (float fps : {15.0f, 144.0f}) {
            Room room;
            CharacterController& c = *room.character;
            c.Object().SetPosition(overlap.placedAt);
            // Added after the character is in place, so the overlap appears around it and no move
            // led into it.
            if (overlap.crate) room.Box("Crate", {0.4f, 1, 0}, {1, 2, 1});
            const float step = CharacterController::kMaxRecoverSpeed / fps;
            const float fall = 0.01f;
            Vec3 last = c.Object().Position();
            // As many frames as the rate, so one second of game time in which the character has to
            // get out completely.
            for (int frame = 0; frame < static_cast<int>(fps); ++frame) {
                room.world.Frame(1 / fps);
                c.Move({0, -fall, 0});
                const Vec3 now = c.Object().Position();
                // One frame may add up the recovery, the small fall asked for and rounding, but no
                // sudden jump out of the overlap.
                ASSERT_LE(glm::length(now - last), step + fall + 1e-3f)
                    << overlap.name << " at " << fps << " fps, frame " << frame;
                last = now;
            }
            EXPECT_NEAR(last.x, overlap.out.x, 0.03f) << overlap.name << " at " << fps << " fps";
            // For the character placed 0.8 m down this also proves the direction: it comes out on
            // top of the floor, not below it.
            EXPECT_NEAR(last.y, c.skinWidth, 0.03f) << overlap.name << " at " << fps << " fps";
        }
    }
}

TEST(Physics, CharacterLeavesTheGroundByTheSmallestRise) {
    // A jump's first frame at 144 frames a second rises a few centimetres, less than the ground probe.
    Room room;
    CharacterController& c = *room.character;
    // A metre down from a height of 0.5 is sure to reach the floor.
    c.Move({0, -1, 0});
    ASSERT_TRUE(c.IsGrounded());
    float ground = c.Object().Position().y;
    // Ten rises of 0.02 m must add up to the full 0.2 m. Pulling the character back to ground that
    // is still within reach would swallow each one.
    for (int frame = 0; frame < 10; ++frame) c.Move({0, 0.02f, 0});
    EXPECT_NEAR(c.Object().Position().y, ground + 0.2f, 1e-3f);
    EXPECT_FALSE(c.IsGrounded());
}

}  // namespace
