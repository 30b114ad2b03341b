// The whole game late on: the full cemetery's saved game (every plot, grave, station and worker
// bought), the keeper at the counter booking every customer, so that burials with their hearses,
// teams and families go on over the four plots among the visitors. Simulate runs frames undrawn, Draw
// draws the busiest view at 1280x720 on a graphics preset of the settings, and Startup goes from a new
// engine to the first frame of the loaded grounds. Frame times are wall-clock; peak memory is the
// process's high-water mark. FULL_CEMETERY_SHOT=FILE.png saves the view Draw measured.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/World.h"
#include "foundation/core/TRSave.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "pilot/FullCemetery.h"
#include "pilot/Pilot.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Game time the burials and visitors are given to gather before anything is measured: after four
/// minutes the hearses fill the plots' parking and the crowd is at its fullest.
constexpr double kGatherSeconds = 240;
/// Frames of each measured run.
constexpr int kSimulatedFrames = 3600;
constexpr int kDrawnFrames = 120;
/// The game's graphics presets: lowest and default.
constexpr int kLowestPreset = 0;
constexpr int kDefaultPreset = 1;
/// Where the keeper looks from the counter for the busiest view: over all four plots.
constexpr engine::Vec3 kBusiestView{2, 0, 0};

/// A data folder holding the full cemetery's saved game, removed afterwards.
class CemeteryFolder {
public:
    CemeteryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "frangipani-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
        if (!path.empty()) pilot::FullCemetery::Write(path);
    }
    ~CemeteryFolder() {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
    CemeteryFolder(const CemeteryFolder&) = delete;
    CemeteryFolder& operator=(const CemeteryFolder&) = delete;

    std::string path;
};

pilot::PilotOptions CemeteryOptions(const CemeteryFolder& folder, bool draw) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    pilot::PilotOptions options;
    options.scene = "gameplay";
    options.dataDir = folder.path;
    options.size = {1280, 720};
    // The game's own settings decide what is drawn, as for a player.
    options.quality = engine::render::RenderQuality::Ultra;
    options.draw = draw;
    return options;
}

/// Seconds of processor time spent so far by all of the process's threads (the software rasteriser's
/// too): on a shared machine a steadier measure of a frame's work than the wall clock.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Seconds of processor time spent so far by the calling thread alone: the game's own share of a
/// frame, without the software rasteriser's threads.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Kilobytes: the most this process has held in memory so far.
double PeakMemoryKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

/// The people and vehicles about: everyone animated (the keeper, staff, families, visitors, ghosts) and
/// the hearses.
int Characters(const engine::World& world) {
    return static_cast<int>(world.FindComponents<engine::animation::Animator>().size() +
                            world.FindComponents<TamrokCode::MobilJenazah>().size());
}

constexpr const char* kPanel = "Feedback/Panels/ReceptionPanel";

bool Shown(const engine::World& world, const std::string& path) {
    const engine::SceneObject* object = world.Find(path);
    return object && object->ActiveInHierarchy();
}

/// The keeper at the reception counter with its card open, booking each customer the card shows onto
/// the ready grave it offers: burials go on over the four plots, with their hearses, teams and families.
class Reception {
public:
    /// Walks there once the saved game has loaded.
    explicit Reception(pilot::Pilot& game) : game_(game) {
        game_.Wait(1);
        game_.Walk("Loket");
        game_.Look("Loket");
        game_.Press("E");
        game_.Wait(0.5);
    }

    /// Accepts the customer on the card once a grave is offered, at most once a second of game time;
    /// runs the frames a click takes.
    void Serve() {
        const engine::World& world = game_.Game().GetWorld();
        if (world.time.time < nextServe_) return;
        nextServe_ = world.time.time + 1;
        if (!Shown(world, kPanel)) {
            game_.Press("E");
        } else if (Shown(world, std::string(kPanel) + "/Card/Body/Customer/Bubble") &&
                   !Shown(world, std::string(kPanel) + "/Card/Body/Grave/NoneReady")) {
            game_.Click(std::string(kPanel) + "/Card/Choice/Accept");
        }
    }

private:
    pilot::Pilot& game_;
    double nextServe_ = 0;
};

/// The full cemetery loaded, the keeper at the counter, and burials and visitors under way.
struct BusyCemetery {
    BusyCemetery(const CemeteryFolder& folder, bool draw)
        : game(CemeteryOptions(folder, draw)), reception(game) {
        for (double at = 0; at < kGatherSeconds; at += 0.1) {
            reception.Serve();
            game.Wait(0.1);
        }
    }

    pilot::Pilot game;
    Reception reception;
};

/// Wall-clock times of single frames.
struct FrameTimes {
    std::vector<double> milliseconds;

    void Report(benchmark::State& state) const {
        std::vector<double> sorted = milliseconds;
        std::sort(sorted.begin(), sorted.end());
        const double total = std::accumulate(sorted.begin(), sorted.end(), 0.0);
        state.counters["mean_ms"] = total / static_cast<double>(sorted.size());
        state.counters["p99_ms"] = sorted[sorted.size() * 99 / 100];
        state.counters["worst_ms"] = sorted.back();
    }
};

/// Times `frames` calls of `step`, one frame each, and runs `between` untimed after each.
template <typename Step, typename Between>
FrameTimes TimeFrames(benchmark::State& state, int frames, Step step, Between between) {
    FrameTimes times;
    times.milliseconds.reserve(static_cast<size_t>(frames));
    for (auto _ : state) {
        auto start = Clock::now();
        step();
        std::chrono::duration<double> spent = Clock::now() - start;
        state.SetIterationTime(spent.count());
        times.milliseconds.push_back(spent.count() * 1000);
        between();
    }
    return times;
}

void BM_FullCemeterySimulate(benchmark::State& state) {
    CemeteryFolder folder;
    if (folder.path.empty()) return state.SkipWithError("cannot make a data folder");
    BusyCemetery cemetery(folder, false);
    engine::World& world = cemetery.game.Game().GetWorld();
    int fewest = Characters(world), most = fewest;
    FrameTimes times = TimeFrames(
        state, kSimulatedFrames, [&] { cemetery.game.Frame(); },
        [&] {
            int now = Characters(world);
            fewest = std::min(fewest, now);
            most = std::max(most, now);
            cemetery.reception.Serve();
        });
    times.Report(state);
    state.counters["characters_min"] = fewest;
    state.counters["characters_max"] = most;
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(BM_FullCemeterySimulate)
    ->Name("FullCemetery/Simulate")
    ->Iterations(kSimulatedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Arg: the graphics preset, as the settings panel sets it.
void BM_FullCemeteryDraw(benchmark::State& state) {
    CemeteryFolder folder;
    if (folder.path.empty()) return state.SkipWithError("cannot make a data folder");
    BusyCemetery cemetery(folder, false);
    pilot::Pilot& game = cemetery.game;
    // Escape over the open grounds would bring the settings.
    if (Shown(game.Game().GetWorld(), kPanel)) game.Press("Escape");
    game.Look(kBusiestView);
    game.Call("SettingManager.SetPresetQuality", {static_cast<float>(state.range(0))});
    game.Game().SetDrawing(true);
    game.Frame();
    engine::render::Renderer& renderer = game.Game().Renderer().GetRenderer();
    double processorBefore = ProcessorSeconds();
    double threadBefore = ThreadSeconds();
    int staticShadowRedraws = 0;
    FrameTimes times = TimeFrames(
        state, kDrawnFrames,
        // Each frame shows the one before once it is drawn whole (the rasteriser finishes a frame while the
        // next is simulated), so the time from one frame to the next is the rate the player sees.
        [&] { game.Frame(); }, [&] { staticShadowRedraws += renderer.Stats().staticShadowsDrawn; });
    state.counters["all_threads_ms"] = (ProcessorSeconds() - processorBefore) * 1000 / kDrawnFrames;
    state.counters["main_thread_ms"] = (ThreadSeconds() - threadBefore) * 1000 / kDrawnFrames;
    if (const char* shot = getenv("FULL_CEMETERY_SHOT")) game.Shot(shot);
    times.Report(state);
    const engine::render::RenderStats& stats = renderer.Stats();
    state.counters["drawn"] = stats.itemsDrawn;
    state.counters["casters"] = stats.shadowCasters;
    state.counters["static_shadow_redraws"] = staticShadowRedraws;
    state.counters["coarse"] = stats.coarseItems;
    state.counters["middle"] = stats.middleItems;
    state.counters["calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["shadow_triangles"] = stats.shadowTriangles;
    state.counters["characters"] = Characters(game.Game().GetWorld());
    state.counters["peak_MB"] = PeakMemoryKilobytes() / 1024;
}
BENCHMARK(BM_FullCemeteryDraw)
    ->Name("FullCemetery/Draw")
    ->ArgName("preset")
    ->Arg(kDefaultPreset)
    ->Arg(kLowestPreset)
    ->Iterations(kDrawnFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// From a new engine to the first drawn frame of the full cemetery's grounds after its saved game has
/// loaded, frames paced by the wall clock as the game paces them; the first frame drawn at all is
/// reported too. Peak memory is best read with this benchmark run alone.
void BM_Startup(benchmark::State& state) {
    CemeteryFolder folder;
    if (folder.path.empty()) return state.SkipWithError("cannot make a data folder");
    double firstFrame = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        pilot::Pilot game(CemeteryOptions(folder, true));
        game.Game().GetWindow().ShowLastFrame();
        firstFrame = std::chrono::duration<double>(Clock::now() - start).count();
        bool loaded = false;
        engine::Subscription loading = TamrokCode::TRSave::OnLoadedAll.Subscribe([&] { loaded = true; });
        auto last = Clock::now();
        while (!loaded) {
            auto now = Clock::now();
            game.Game().Step(std::chrono::duration<float>(now - last).count(), false);
            last = now;
        }
        game.Frame();
        game.Game().GetWindow().ShowLastFrame();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["first_frame_ms"] = firstFrame * 1000;
    state.counters["peak_MB"] = PeakMemoryKilobytes() / 1024;
}
BENCHMARK(BM_Startup)->Name("Startup")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
