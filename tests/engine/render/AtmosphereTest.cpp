// The atmosphere over time: blending between environments, and an Atmosphere blending to the
// numbered looks its content gives it.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Content.h"
#include "engine/scene/ContentFolder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using engine::Vec3;
using engine::render::Atmosphere;
using engine::render::Environment;

TEST(Environment, BlendMixesValuesAndTurnsTheSun) {
    Environment a = Environment::Day(), b = Environment::Night();
    // Halfway between down and +x is (0.5, -0.5, 0), only 0.707 long, so the blend has to
    // normalise the direction again.
    a.sunDirection = {0, -1, 0};
    b.sunDirection = {1, 0, 0};
    b.shadows = false;
    Environment half = engine::render::Blend(a, b, 0.5f);
    EXPECT_NEAR(glm::length(half.sunDirection), 1, 1e-5f);
    EXPECT_NEAR(glm::dot(half.sunDirection, glm::normalize(Vec3{1, -1, 0})), 1, 1e-5f);
    EXPECT_FLOAT_EQ(half.fogDensity, (a.fogDensity + b.fogDensity) / 2);
    EXPECT_LT(glm::distance(half.skyTop, (a.skyTop + b.skyTop) * 0.5f), 1e-6f);
    EXPECT_FALSE(half.shadows) << "switches are b's from the middle on";
    // Below the middle the switches are still those of a, whose shadows are on.
    EXPECT_TRUE(engine::render::Blend(a, b, 0.4f).shadows);
    // At the end the colour must equal b's exactly, without rounding left over.
    EXPECT_EQ(engine::render::Blend(a, b, 1).skyHorizon, b.skyHorizon);
}

TEST(Atmosphere, BlendsToItsNumberedLooksOverGameTime) {
    // Comes before loading, which finds the Atmosphere component by its name in the JSON.
    engine::render::RegisterRenderTypes();
    scenetest::ContentFolder content;
    content.Write("scenes/sky.json", R"({"objects": [{"name": "Sky", "components": {"Atmosphere": {
        "fogDensity": 0.01, "sunIntensity": 1,
        "looks": [{"fogDensity": 0.03, "sunIntensity": 0.5}, {"fogDensity": 0.05, "sunIntensity": 0.2}]
    }}}]})");
    engine::World world;
    engine::ContentLoader loader(world, content.Root());
    loader.LoadScene("sky");
    Atmosphere& sky = *world.Find("Sky")->GetComponent<Atmosphere>();
    ASSERT_EQ(sky.looks.size(), 2u);

    // At half speed four frames of 0.5 s make 1 s of game time, the middle of a 2 s blend: fog
    // goes from 0.01 to 0.02 on its way to 0.03, and sun from 1 to 0.75 on its way to 0.5.
    world.time.scale = 0.5f;
    sky.BlendTo(0, 2);
    for (int frame = 0; frame < 4; ++frame) world.Frame(0.5f);  // one second of game time
    EXPECT_NEAR(sky.fogDensity, 0.02f, 1e-6f);
    EXPECT_NEAR(sky.sunIntensity, 0.75f, 1e-6f);
    EXPECT_TRUE(sky.Blending());

    sky.BlendTo(1, 0);
    EXPECT_FLOAT_EQ(sky.fogDensity, 0.05f) << "a zero-second blend switches at once";
    // 1.5 s of game time, more than the first blend had left, so if that were still running the
    // fog would have moved off 0.05.
    for (int frame = 0; frame < 6; ++frame) world.Frame(0.5f);
    EXPECT_FLOAT_EQ(sky.fogDensity, 0.05f) << "and the blend it replaced is over";
    EXPECT_FALSE(sky.Blending());

    // Two looks have the indices 0 and 1. A wrong index logs one fault naming the object and
    // component, and leaves the values alone.
    sky.BlendTo(2, 1);
    EXPECT_EQ(engine::log::FaultCount(), 1) << "there is no look 2";
    EXPECT_NE(engine::log::LastFault().find("Sky (Atmosphere)"), std::string::npos)
        << engine::log::LastFault();
    EXPECT_FLOAT_EQ(sky.fogDensity, 0.05f);
    // The count belongs to the log, not to this test, so it is cleared for whatever runs next.
    engine::log::ResetFaultCount();
}

}  // namespace
