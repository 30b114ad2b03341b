// The cost of animation, undrawn: a hundred villagers walking, running and standing, each with its
// blend tree, blinking and a head that looks about.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/animation/AimConstraint.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Content.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

// Both benchmarks build a Crowd outside the timed loop and then advance it by the same fixed step.
// One times the whole world frame, the other calls the world's animation system directly, so their
// results can be set side by side to see animation's share. The asset store is process-wide and
// Crowd empties it both when built and when destroyed, so two Crowds must not be alive at once.
constexpr float kDt = 1.0f / 60.0f;

/// A world of `count` villagers at speeds from standing to running, their phases spread.
struct Crowd {
    explicit Crowd(int count) : world(3), content(world, FRANGIPANI_SOURCE_CONTENT) {
        engine::animation::RegisterAnimationTypes();
        engine::Assets& assets = engine::Assets::Get();
        assets.Clear();
        engine::LoadContext palette("content/palette.json");
        engine::SetPalette(engine::ReadContentJson(std::string(FRANGIPANI_SOURCE_CONTENT) + "/palette.json"),
                           palette);
        assets.SetFolderType("animation/clips", "AnimationClip");
        assets.SetFolderType("animation/controllers", "AnimatorController");
        assets.LoadAll(FRANGIPANI_SOURCE_CONTENT, {"animation", "models/people"});
        engine::animation::InstallAnimation(world);
        engine::SceneObject& target = world.CreateObject("Target");
        target.SetPosition({0, 1.5f, 0});
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& villager = content.Instantiate("people/villager");
            // Rows of ten, 2 apart: villager 23 stands at x = 6, z = 4.
            villager.SetPosition({static_cast<float>(i % 10) * 2.0f, 0, static_cast<float>(i / 10) * 2.0f});
            auto& animator = *villager.GetComponent<engine::animation::Animator>();
            // Phases step through sevenths and speeds through fifths. As 7 and 5 share no factor,
            // a pairing of phase and speed comes back only after 35 villagers.
            animator.startTime = static_cast<float>(i % 7) / 7.0f;
            // The five values are 0, 0.9, 1.8, 2.7 and 3.6, so a hundred villagers put twenty on
            // each.
            animator.SetFloat("Locomotion", static_cast<float>(i % 5) * 0.9f);
            auto& aim = *villager.GetComponent<engine::animation::AimConstraint>();
            aim.weight = 1;
            aim.target = target.Self();
        }
        // The first frame runs here, after every villager has its settings, so its one-off work
        // stays out of the timings.
        world.Frame(kDt);
    }
    ~Crowd() { engine::Assets::Get().Clear(); }

    engine::World world;
    engine::ContentLoader content;
};

void BM_HundredVillagersFrame(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) crowd.world.Frame(kDt);
    state.counters["characters"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_HundredVillagersFrame)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_HundredAnimatorsOnly(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) crowd.world.systems.animation(kDt);
    state.counters["characters"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_HundredAnimatorsOnly)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
