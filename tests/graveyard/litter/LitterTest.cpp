// Litter on the shipped piece templates: where it is placed, how many the grounds, an area and a
// spawner hold, and a cleaning by use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/ui/ShippedLook.h"
#include "graveyard/litter/InteractableRubbish.h"
#include "graveyard/litter/RubbishManager.h"
#include "graveyard/litter/RubbishSpawner.h"
#include "graveyard/litter/SpawnArea.h"

namespace {

using namespace TamrokCode;
using engine::Vec3;

// Each test gets a fresh world holding one manager, two floor templates and three wall templates,
// but no areas. A test adds areas through Spawner(), calls RandomSpawn() on the manager or Spawn()
// on a spawner, then lets time pass with Frames() or Seconds(). Time moves only through those
// calls, so the cleaning times below are exact to a frame.
class LitterTest : public testing::Test {
protected:
    static constexpr float kDt = 0.05f;

    LitterTest() {
        // The asset store is shared by the whole process, so it is emptied both before loading and
        // after the test. Otherwise one test's content would carry over into the next.
        engine::Assets::Get().Clear();
        foundationtest::LoadShippedContent({"models", "sounds", "animation"});
        engine::physics::PhysicsWorld::Of(world);
        manager = &world.CreateObject("Litter").AddComponent<RubbishManager>();
        for (const char* kind : {"leaves", "bottle"})
            manager->floorRubbishTemplates.emplace_back(Shape(kind));
        for (const char* kind : {"flyer", "poster", "sticker"})
            manager->wallRubbishTemplates.emplace_back(Shape(kind));
    }
    ~LitterTest() override { engine::Assets::Get().Clear(); }

    InteractableRubbish* Shape(const std::string& kind) {
        // The result points into the loader's template, not to a placed piece, so tests must not
        // destroy it.
        return loader.Template("litter/" + kind).GetComponent<InteractableRubbish>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kDt);
    }
    // The added half rounds to the nearest frame. A quotient just under a whole number would
    // otherwise lose a frame in the cast; 3.3 seconds gives 66 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }

    /// A spawner with a floor box and a wall box (facing +z) around `at`, listed in a new area.
    RubbishSpawner& Spawner(Vec3 at, float floorChance = 1, int areaCap = 5,
                            Vec3 floorSize = Vec3(6, 0.2f, 6)) {
        // The number is the count of areas before this one is added, so the first spawner is
        // "Spawner0" and its area "Area0". Clearing the list starts the numbers again.
        engine::SceneObject& object = world.CreateObject("Spawner" + std::to_string(manager->areas.size()));
        object.SetPosition(at);
        auto& spawner = object.AddComponent<RubbishSpawner>();
        auto& boxes = object.AddComponent<RubbishSpawnArea>();
        engine::SceneObject& floor = world.CreateObject("Floor", &object);
        // The centre is raised by half the default height of 0.2, so the box rests on the
        // spawner's own level.
        floor.SetLocalPosition(Vec3(0, 0.1f, 0));
        boxes.floorSpawnArea = &floor.AddComponent<SpawnArea>();
        boxes.floorSpawnArea->areaSize = floorSize;
        engine::SceneObject& wall = world.CreateObject("Wall", &object);
        // The wall stands at the edge of the default floor, 6 / 2 = 3 along z. Centred at 0.75 and
        // 0.8 high, it covers heights 0.35 to 1.15.
        wall.SetLocalPosition(Vec3(0, 0.75f, 3));
        boxes.wallSpawnArea = &wall.AddComponent<SpawnArea>();
        boxes.wallSpawnArea->areaSize = Vec3(6, 0.8f, 0);
        spawner.rubbishSpawnAreas = &boxes;
        spawner.chanceRubbishTypeIsFloor = floorChance;
        // Kept above the 12 pieces that the longest loop here asks for, so that the area or the
        // grounds cap is what stops a test.
        spawner.maxActiveRubbish = 20;
        RubbishManager::RubbishArea area;
        area.areaName = "Area" + std::to_string(manager->areas.size());
        area.maxActiveRubbish = areaCap;
        area.rubbishSpawner.emplace_back(&spawner);
        // The manager stores a copy. Later changes to the area, such as switching it off, must go
        // through manager->areas and not through a local.
        manager->areas.push_back(area);
        return spawner;
    }
    std::vector<InteractableRubbish*> Pieces() {
        std::vector<InteractableRubbish*> pieces;
        // An entry whose piece is gone tests false and is skipped. The result is a separate list,
        // so a caller may destroy pieces while walking it.
        for (const auto& piece : manager->rubbishSpawned)
            if (piece) pieces.push_back(piece.Get());
        return pieces;
    }
    /// Uses the piece as the keeper does and lets the cleaning and its leaving run out.
    void Clean(InteractableRubbish& piece) {
        piece.Interact({});
        // Announced after about 3 seconds and gone by 3.25, a cleaned piece no longer exists when
        // this returns. The caller must not touch the reference again.
        Seconds(3.3f);
    }

    const std::string root = engine::paths::ContentFolder().string();
    engine::World world;
    // Members are built in the order they are declared and destroyed in reverse. The loader refers
    // to the world, so it has to stay below it.
    engine::ContentLoader loader{world, root};
    RubbishManager* manager = nullptr;
};

// Each row makes 12 attempts, more than any expected count, so the number reached is set by the
// cap and not by the length of the loop.
TEST_F(LitterTest, TheGroundsAreaAndSpawnerCapsHoldAndAnInactiveAreaNeverReceivesLitter) {
    struct Case {
        const char* what;
        int groundsCap;
        int areaCap;
        bool areaActive;
        int expected;
    };
    // An area takes a piece while it holds no more than its cap, so it ends one above it.
    for (const Case& row : {Case{"grounds cap", 3, 10, true, 3}, Case{"area cap", 30, 5, true, 6},
                            Case{"inactive area", 30, 5, false, 0}}) {
        SCOPED_TRACE(row.what);
        for (InteractableRubbish* piece : Pieces()) piece->Object().Destroy();
        // The destroyed pieces get a frame to leave the world, so the previous row's litter does
        // not count against this row's caps.
        Frames(1);
        // Only the list is emptied. The old spawner objects stay in the world, but the manager no
        // longer has an area that leads to them.
        manager->areas.clear();
        manager->MaxRubbishActive = row.groundsCap;
        Spawner(Vec3(0), 1, row.areaCap);
        manager->areas.back().isAreaActive = row.areaActive;
        for (int i = 0; i < 12; ++i) manager->RandomSpawn();
        EXPECT_EQ(manager->GetActiveRubbishAmount(), row.expected);
    }
}

// With a grounds cap of 2, four attempts leave 2 pieces. Cleaning one leaves 1, and the next
// attempt brings it back to 2. The area cap of 5 never comes into play.
TEST_F(LitterTest, AtTheCapACleanedPieceMakesRoomForTheNext) {
    manager->MaxRubbishActive = 2;
    RubbishSpawner& spawner = Spawner(Vec3(0));
    for (int i = 0; i < 4; ++i) manager->RandomSpawn();
    ASSERT_EQ(manager->GetActiveRubbishAmount(), 2);
    Clean(*Pieces().front());
    EXPECT_EQ(manager->GetActiveRubbishAmount(), 1);
    manager->RandomSpawn();
    EXPECT_EQ(manager->GetActiveRubbishAmount(), 2);
    // The spawner keeps its own count, which has to follow the cleaning just as the manager's
    // does.
    EXPECT_EQ(spawner.ActiveRubbishAmount(), 2);
}

TEST_F(LitterTest, TheFloorChanceChoosesFloorOrWallLitter) {
    for (float chance : {1.0f, 0.0f}) {
        SCOPED_TRACE(chance);
        // The two spawners stand 20 apart with boxes 6 wide, so the litter of one cannot take up
        // spots of the other.
        RubbishSpawner& spawner = Spawner(Vec3(chance * 20, 0, 0), chance);
        for (int i = 0; i < 5; ++i) spawner.Spawn();
        // Checked first because the loop below would pass without testing anything on an empty
        // list.
        ASSERT_EQ(spawner.rubbishSpawned.size(), 5u);
        for (const auto& piece : spawner.rubbishSpawned) EXPECT_EQ(piece->IsWallTrash, chance == 0);
    }
}

TEST_F(LitterTest, WallLitterSitsWhereItsKindSaysAndFacesOutOfTheWall) {
    RubbishSpawner& spawner = Spawner(Vec3(0), 0, 20);
    // A quarter turn about y takes the wall's offset (0, 0.75, 3) to (3, 0.75, 0) and its facing
    // from +z to +x. It must come before spawning, as the pieces are placed by the turned box.
    spawner.Object().SetRotation(engine::EulerDegrees(Vec3(0, 90, 0)));
    for (int i = 0; i < 12; ++i) spawner.Spawn();
    const SpawnArea& wall = *spawner.rubbishSpawnAreas->wallSpawnArea;
    const float middle = wall.Object().Position().y;
    int tops = 0, bottoms = 0;
    for (const auto& piece : spawner.rubbishSpawned) {
        const Vec3 at = piece->Object().Position();
        // Top and bottom pieces must sit at exactly 1.15 and 0.35. For any other kind the expected
        // height is the piece's own, so only the two range checks below test it.
        const float expected = piece->WallPosition == WallRubbishPosition::Top      ? middle + 0.4f
                               : piece->WallPosition == WallRubbishPosition::Bottom ? middle - 0.4f
                                                                                    : at.y;
        EXPECT_NEAR(at.y, expected, 1e-4f);
        EXPECT_GE(at.y, middle - 0.4f - 1e-4f);
        EXPECT_LE(at.y, middle + 0.4f + 1e-4f);
        // The box turned with the spawner: its length runs along z, its face looks along +x.
        EXPECT_NEAR(at.x, 3, 1e-4f);
        EXPECT_NEAR(glm::dot(piece->Object().Forward(), Vec3(1, 0, 0)), 1, 1e-4f);
        tops += piece->WallPosition == WallRubbishPosition::Top;
        bottoms += piece->WallPosition == WallRubbishPosition::Bottom;
        // Its trigger reaches from the top of the piece down to the spawner's level.
        const auto& box = dynamic_cast<const engine::physics::BoxCollider&>(*piece->col);
        // The box is measured from the piece. One hanging 1.15 up needs its lower edge at -1.15 to
        // reach the spawner's level.
        EXPECT_NEAR(box.center.y - box.size.y / 2, -piece->Object().LocalPosition().y, 1e-4f);
    }
    // Without at least one piece of each kind, the exact heights above would never have been
    // tested.
    EXPECT_GT(tops, 0);
    EXPECT_GT(bottoms, 0);
}

TEST_F(LitterTest, SpotsExactlyTheMinimumDistanceApartAreBothTaken) {
    engine::SceneObject& object = world.CreateObject("Box");
    auto& box = object.AddComponent<SpawnArea>();
    box.minimumDistance = 0.5f;
    box.SpawnObject(Shape("leaves")->Object(), WallRubbishPosition::Random, false, Vec3(1, 0, 0),
                    engine::Quat(1, 0, 0, 0));
    // The piece lies at x = 1, so this spot is exactly 0.5 away. The numbers have exact binary
    // forms, so the comparison is not blurred by rounding; 1.49 is only 0.49 away and is refused.
    EXPECT_TRUE(box.IsPositionValid(Vec3(1.5f, 0, 0)));
    EXPECT_FALSE(box.IsPositionValid(Vec3(1.49f, 0, 0)));
}

TEST_F(LitterTest, APieceUsedTwiceIsCleanedOnceAndDropsFromEveryCount) {
    RubbishSpawner& spawner = Spawner(Vec3(0));
    for (int i = 0; i < 3; ++i) manager->RandomSpawn();
    InteractableRubbish& piece = *Pieces().front();
    // Taken while the piece is alive, because the plain reference is no use once the object is
    // gone. This handle then turns false.
    const engine::Ref<engine::SceneObject> object = piece.Object().Self();
    int heard = 0;
    engine::Subscription hearing = piece.OnCleaned.Subscribe([&](InteractableRubbish&) { ++heard; });
    piece.Interact({});
    // The collider goes off with the first use, well before the piece is counted as cleaned.
    EXPECT_FALSE(piece.col->Enabled());
    Seconds(1);
    // A second use one second in must not restart the cleaning. If it did, the piece would not be
    // announced until about 4 seconds, and the check at 3.05 would fail.
    piece.Interact({});
    Seconds(1.85f);
    // 1 + 1.85 = 2.85 seconds have passed, so the piece is still being cleaned and still counts.
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(manager->GetActiveRubbishAmount(), 3);
    // This brings the time to 3.05 seconds. The announcement and all three counts must have
    // changed by now, although the object may still be there.
    Seconds(0.2f);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(manager->GetActiveRubbishAmount(), 2);
    EXPECT_EQ(manager->ActiveRubbishInArea(manager->areas.front().areaName), 2);
    EXPECT_EQ(spawner.ActiveRubbishAmount(), 2);
    Seconds(0.2f);
    EXPECT_FALSE(object);
    EXPECT_EQ(heard, 1);
}

// A box that kept the spots of litter long cleaned would fill up and never place litter again.
TEST_F(LitterTest, ABoxForgetsTheSpotOfCleanedLitterSoLitterKeepsComing) {
    // Two points in a floor 0.2 by 0.2 are at most about 0.28 apart, too close for a second piece.
    RubbishSpawner& spawner = Spawner(Vec3(0), 1, 5, Vec3(0.2f, 0.2f, 0.2f));
    spawner.Spawn();
    ASSERT_EQ(spawner.ActiveRubbishAmount(), 1);
    spawner.Spawn();
    EXPECT_EQ(spawner.ActiveRubbishAmount(), 1) << "the only spot is taken";
    for (int round = 0; round < 3; ++round) {
        // This relies on the spawner having dropped the piece cleaned in the round before.
        // Otherwise front() would be an empty entry in the second round.
        Clean(*spawner.rubbishSpawned.front());
        EXPECT_TRUE(spawner.rubbishSpawnAreas->floorSpawnArea->SpawnedPositions().empty());
        spawner.Spawn();
        EXPECT_EQ(spawner.ActiveRubbishAmount(), 1);
    }
}

}  // namespace
