#pragma once
// The full cemetery: a keeper late in the game with all four plots bought, every grave at the top level,
// every pallbearers' station seated with the quickest crew, a digger and a sweeper on each plot, the
// tutorial done and the stall stocked. Soak runs and benchmarks start from it.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

namespace pilot {

struct FullCemetery {
    static constexpr int kPlots = 4;
    static constexpr int kGravesPerPlot = 8;
    static constexpr int kGraves = kPlots * kGravesPerPlot;
    static constexpr int kGraveLevel = 4;
    static constexpr int kStations = 2 * kPlots;
    static constexpr int kWorkers = 2 * kPlots;
    static constexpr int kMoney = 5000000;
    static constexpr int kDiamonds = 500;

    /// The whole save document. Of each plot's graves the first three are covered (their active time
    /// staggered so that they flatten one after another) and the other five dug and empty, as the
    /// diggers leave them: every pallbearer team has a burial to carry, and the hearses fill the parking.
    static nlohmann::ordered_json Document();
    /// Writes the document as the local save of the data folder `dataDir` (made when missing), where a
    /// game or a pilot started with that folder loads it.
    static void Write(const std::filesystem::path& dataDir);
};

}  // namespace pilot
