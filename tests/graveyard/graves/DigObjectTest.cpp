// The dig-and-cover minigame on a grave's soil: where taps count, how the soil deepens and darkens,
// when clumps appear, and that a dig finishes however its panel is closed or its taps are counted.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/graves/DragTanahObject.h"
#include "graveyard/graves/GravesFixture.h"
#include "graveyard/graves/PanelDigObject.h"

namespace {

using namespace TamrokCode;
using gravestest::GravesTest;
using Sector = DigObject::Sector;

TEST(DigSectorTest, DirectionsFallIntoNineSectorsWithLowerBoundsInclusive) {
    auto at = [](double degrees, float length = 1) {
        const double r = degrees * 3.14159265358979323846 / 180;
        return engine::Vec3(static_cast<float>(std::cos(r)) * length, 5,
                            static_cast<float>(std::sin(r)) * length);
    };
    struct Row {
        engine::Vec3 direction;
        Sector sector;
    };
    const Row rows[] = {
        {at(0), Sector::Right},           {at(22.5), Sector::TopRight},    {at(90), Sector::Top},
        {at(135), Sector::TopLeft},       {at(180), Sector::Left},         {at(225), Sector::BottomLeft},
        {at(270), Sector::Bottom},        {at(300), Sector::BottomRight},  {at(337.6), Sector::Right},
        {at(337.4), Sector::BottomRight}, {at(45, 0.25f), Sector::Center}, {engine::Vec3(0), Sector::Center}};
    for (const Row& row : rows) {
        Sector sector = Sector::Center;
        ASSERT_TRUE(DigObject::ClassifySector(row.direction, 0.25f, sector));
        EXPECT_EQ(sector, row.sector) << row.direction.x << ", " << row.direction.z;
    }
    Sector untouched = Sector::Left;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(DigObject::ClassifySector({nan, 0, 1}, 0.25f, untouched));
}

TEST(DigSectorTest, ASkinDigsItsRoundedStrengthPerTapAndAtLeastOnce) {
    const std::pair<float, int> rows[] = {{1, 1}, {2.5f, 2}, {3.5f, 4},
                                          {0, 1}, {-2, 1},   {std::numeric_limits<float>::quiet_NaN(), 1}};
    for (auto [variable2, digs] : rows) EXPECT_EQ(DigObject::DigsPerTap(variable2), digs) << variable2;
}

TEST_F(GravesTest, ThreeTapsMakeASectorDoneAndEachDoneSectorThrowsOneClump) {
    Interactable_Lahat& grave = NewGrave();
    grave.SetUnlockLahat();
    grave.Interact({});
    DigObject& dig = Dig(grave);
    for (int tap = 0; tap < 3; ++tap) dig.TapSoilAt({0.4f, 0, 0});
    for (int tap = 0; tap < 2; ++tap) dig.TapSoilAt({0, 0, 0.8f});
    EXPECT_EQ(dig.SectorCount(Sector::Right), 3);
    EXPECT_EQ(dig.SectorCount(Sector::Top), 2);
    EXPECT_EQ(dig.Total(), 1);
    EXPECT_EQ(dig.ClumpCount(), 1);
    EXPECT_FALSE(dig.buryObject_->Object().ActiveSelf());
    EXPECT_NEAR(dig.Progress(), 0.2f, 1e-6f);
    EXPECT_EQ(grave.State(), LAHAT_STATE::FLAT);
}

TEST_F(GravesTest, TapsDeepenAndDarkenTheSoilAroundThemButNeverBelowItsFloor) {
    Interactable_Lahat& grave = NewGrave();
    grave.SetUnlockLahat();
    grave.Interact({});
    DigObject& dig = Dig(grave);
    engine::render::MeshRenderer& soil = *dig.meshFilter.Get();
    const engine::Color undug = soil.EditMesh().colors.front();
    dig.TapSoilAt({0.4f, 0, 0});
    const float once = dig.DeepestDig();
    EXPECT_NEAR(once, dig.depth, 0.02f);
    dig.TapSoilAt({0.4f, 0, 0});
    EXPECT_GT(dig.DeepestDig(), once);
    for (int tap = 0; tap < 20; ++tap) dig.TapSoilAt({-0.4f, 0, -0.8f});
    EXPECT_NEAR(dig.DeepestDig(), dig.maxDepth, 1e-5f);
    // The deepest vertex is the darkest; the far corner is untouched.
    const engine::render::MeshData& mesh = soil.EditMesh();
    float darkest = 1;
    for (const engine::Color& c : mesh.colors) darkest = std::min(darkest, c.x);
    EXPECT_LT(darkest, undug.x * 0.6f);
    EXPECT_EQ(mesh.colors.size(), mesh.positions.size());
}

TEST_F(GravesTest, TheFifthSectorFinishesTheDigAndATapWorthManyDigsStopsThere) {
    Interactable_Lahat& grave = NewGrave();
    grave.SetUnlockLahat();
    grave.Interact({});
    DigObject& dig = Dig(grave);
    ASSERT_NE(dig.currentPanelDigObject.Get(), nullptr);
    ASSERT_TRUE(dig.cameraLookAt->ActiveSelf());
    TapSectors(dig, 4);
    for (int tap = 0; tap < 2; ++tap) dig.TapSoilAt({0.4f, 0, 0.8f});
    const engine::Vec3 last = dig.Object().TransformPoint({0.4f, 0, 0.8f});
    dig.TapAt(last, dig.Object().Position(), true, 10);
    EXPECT_EQ(dig.SectorCount(Sector::TopRight), 3) << "the digs left over after completion are not counted";
    EXPECT_EQ(grave.State(), LAHAT_STATE::DIGGED_EMPTY);
    EXPECT_EQ(dig.ClumpCount(), 6);
    std::vector<engine::Vec3> places;
    for (const auto& clump : dig.listTanahDragable) {
        for (const engine::Vec3& seen : places) EXPECT_GT(glm::distance(seen, clump->Position()), 0.5f);
        places.push_back(clump->Position());
    }
    EXPECT_TRUE(dig.buryObject_->Object().ActiveSelf());
    EXPECT_FALSE(dig.cameraLookAt->ActiveSelf());
    EXPECT_EQ(dig.currentPanelDigObject.Get(), nullptr);
}

TEST_F(GravesTest, APanelClosedFromElsewhereComesBackAndTheDigStillFinishes) {
    Interactable_Lahat& grave = NewGrave();
    grave.SetUnlockLahat();
    grave.Interact({});
    DigObject& dig = Dig(grave);
    // A quest completing, or Escape, closes the panel that is open.
    dig.currentPanelDigObject->ClosePanel();
    Frames(2);
    PanelDigObject* again = dig.currentPanelDigObject.Get();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsClosed());
    EXPECT_TRUE(again->diggingMode->ActiveSelf());
    TapSectors(dig, 5);
    EXPECT_EQ(grave.State(), LAHAT_STATE::DIGGED_EMPTY);
    Frames(2);
    EXPECT_FALSE(PanelsManager::Instance().IsAnyPanelActive());
}

TEST_F(GravesTest, ADraggedClumpGoesInOverTheHoleAndBackWhereItWasTakenAnywhereElse) {
    Interactable_Lahat& grave = DugGrave();
    ASSERT_TRUE(grave.SetStartFilling());
    grave.Interact({});
    DigObject& dig = Dig(grave);
    DragTanahObject& drag = *dig.dragTanahObject.Get();
    ASSERT_TRUE(drag.Enabled());
    engine::SceneObject& clump = *dig.listTanahDragable.front().Get();
    const engine::Vec3 taken = clump.Position();
    const engine::Vec3 above = taken + engine::Vec3(0, 3, 0);
    Frames(1);  // the physics world learns where the clumps lie
    ASSERT_TRUE(drag.PressAlongRay(above, {0, -1, 0}));
    drag.HoldAlongRay(above + engine::Vec3(0.5f, 0, 0), {0, -1, 0});
    EXPECT_NE(clump.Position(), taken);
    EXPECT_FLOAT_EQ(clump.Position().y, taken.y);
    drag.Release();
    EXPECT_EQ(clump.Position(), taken);
    EXPECT_EQ(dig.ClumpCount(), 6);

    auto& mound = *dig.buryObject_.Get();
    for (const engine::Vec3& vertex : mound.meshRenderer->EditMesh().positions)
        ASSERT_FLOAT_EQ(vertex.y, mound.flattenHeight) << "the mound starts flat";
    const float shortfall = mound.Shortfall();
    ASSERT_TRUE(drag.PressAlongRay(above, {0, -1, 0}));
    const engine::Vec3 hole = dig.Object().Position();
    drag.HoldAlongRay(hole + engine::Vec3(0, 3, 0), {0, -1, 0});
    drag.Release();
    EXPECT_EQ(dig.ClumpCount(), 5);
    EXPECT_NEAR(shortfall - mound.Shortfall(), mound.raiseStep, 1e-4f);
}

TEST_F(GravesTest, OfTwoGravesCoveredAtOnceAPressTakesAClumpOnlyForItsOwnGrave) {
    // A worker covers the neighbouring grave while the keeper covers his: both drag at every press.
    Interactable_Lahat& mine = DugGrave();
    Interactable_Lahat& neighbours = DugGrave();
    neighbours.Object().SetPosition({3, 0, 0});
    for (Interactable_Lahat* grave : {&mine, &neighbours}) {
        ASSERT_TRUE(grave->SetStartFilling());
        Dig(*grave).SetModeCovering();
    }
    Frames(1);  // the physics world learns where the clumps lie
    DigObject& dig = Dig(mine);
    const engine::Vec3 above = dig.listTanahDragable.front().Get()->Position() + engine::Vec3(0, 3, 0);
    EXPECT_FALSE(Dig(neighbours).dragTanahObject.Get()->PressAlongRay(above, {0, -1, 0}));
    DragTanahObject& drag = *dig.dragTanahObject.Get();
    const int lying = dig.ClumpCount();
    ASSERT_TRUE(drag.PressAlongRay(above, {0, -1, 0}));
    drag.HoldAlongRay(dig.Object().Position() + engine::Vec3(0, 3, 0), {0, -1, 0});
    drag.Release();
    EXPECT_EQ(dig.ClumpCount(), lying - 1);
}

TEST_F(GravesTest, NoClumpOfAPlotLandsUnderTheKeeperWhereHeDigsOrCoversAnyOfItsGraves) {
    // The keeper's body: a clump under it is hidden from the view he covers the grave in.
    constexpr float kKeeperRadius = 0.3f;
    engine::SceneObject& clump = loader.Instantiate("graveyard/clump");
    const float clumpRadius = clump.GetComponent<engine::physics::SphereCollider>()->radius;
    clump.Destroy();
    engine::SceneObject& plot = loader.Instantiate("graveyard/plot");
    Frames(1);
    std::vector<Interactable_Lahat*> graves;
    plot.GetComponentsInChildren(graves);
    ASSERT_EQ(graves.size(), 8u);
    auto flat = [](engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); };
    for (Interactable_Lahat* keeperAt : graves) {
        const engine::Vec3 keeper = keeperAt->standingPointPlayer.Get()->Position();
        for (Interactable_Lahat* grave : graves)
            for (const auto& spot : Dig(*grave).listPosisiSpawnTanahDragable)
                EXPECT_GT(flat(spot.Get()->Position(), keeper), kKeeperRadius + clumpRadius)
                    << spot.Get()->Path() << " under the keeper at " << keeperAt->Object().Path();
    }
}

}  // namespace
