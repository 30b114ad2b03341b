// The cost of a save's document, which is built afresh for every change of money: the shipped cemetery
// with every plot, grave and station bought, every grave at the top level and dressed, and an item of
// everything in the inventory, filled from the running game and written as JSON.

#include <benchmark/benchmark.h>

#include <string>

#include "app/Types.h"
#include "engine/scene/Asset.h"
#include "engine/scene/World.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/data/ItemData.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "pilot/Pilot.h"
#include "services/save/PlayerSaveData.h"

namespace {

using namespace TamrokCode;

/// Buys and dresses everything the registry holds.
void FillCemetery(KuburanManager& registry) {
    for (const auto& plotRef : registry.lahanChunks) {
        LahanChunk* plot = plotRef.Get();
        if (!plot) continue;
        plot->SetUnlock();
        for (const auto& station : plot->pallbearers)
            if (station) station->SetUnlock();
        for (const auto& grave : plot->lahats) {
            if (!grave) continue;
            grave->SetUnlockLahat();
            while (grave->Level() < kLahatMaxLevel) grave->UpgradeLahat();
        }
    }
}

void BM_SaveDocumentOfAFullCemetery(benchmark::State& state) {
    app::RegisterAllTypes();
    pilot::PilotOptions options;
    options.scene = "gameplay";
    options.size = {640, 360};
    options.quality = engine::render::RenderQuality::Low;
    pilot::Pilot game(options);
    game.Wait(1);
    KuburanManager* registry = KuburanManager::TryGetInstance();
    if (!registry) return state.SkipWithError("the gameplay scene has no graveyard registry");
    FillCemetery(*registry);
    InventoryManager& inventory = InventoryManager::Instance();
    inventory.totalSlotAmount = 64;
    for (const ItemData* item : engine::Assets::Get().InFolder<ItemData>("data/items"))
        inventory.AddItem(*item, 3);
    game.Wait(0.5);

    size_t bytes = 0;
    for (auto _ : state) {
        PlayerSaveData document;
        document.PopulateFromGameManager();
        std::string text = document.ToJson();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["graves"] = 0;
    for (const auto& plot : registry->lahanChunks)
        if (plot) state.counters["graves"] += static_cast<double>(plot->lahats.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveDocumentOfAFullCemetery)->Unit(benchmark::kMicrosecond);

}  // namespace
