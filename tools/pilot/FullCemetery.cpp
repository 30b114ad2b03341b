/*
 * Builds a late-game save as one JSON document and writes it out as a local save. Document() takes
 * the base from SavedGame and assigns its own keys on top, filling the lists from the helpers
 * below. The helpers share no state, and all but the flower stock size their loops by the header's
 * constants, so plot indices agree between plots, graves and workers.
 */
#include "pilot/FullCemetery.h"

#include <string>

#include <nlohmann/json.hpp>

#include "pilot/SavedGame.h"

namespace pilot {

namespace {

using Json = nlohmann::ordered_json;

// The numbers the game saves a grave's state under.
constexpr int kDugEmpty = 2;
constexpr int kActive = 4;
// An active grave's whole time, in seconds.
constexpr float kActiveTime = 60;

Json Graves() {
    Json graves = Json::array();
    for (int plot = 0; plot < FullCemetery::kPlots; ++plot)
        for (int place = 0; place < FullCemetery::kGravesPerPlot; ++place) {
            // Graves are numbered straight through the plots: plot 2, place 1 is 2 * 8 + 1 = 17,
            // and the last is 31.
            const int index = plot * FullCemetery::kGravesPerPlot + place;
            // Places 0, 1 and 2 get 60, 40 and 20 seconds, so the third runs out first.
            if (place < 3)
                graves.push_back(SavedGrave(index, FullCemetery::kGraveLevel, kActive,
                                            kActiveTime * static_cast<float>(3 - place) / 3));
            else
                graves.push_back(SavedGrave(index, FullCemetery::kGraveLevel, kDugEmpty));
        }
    return graves;
}

Json Plots() {
    Json plots = Json::array();
    // nlohmann reads a list of pairs that each start with a string as an object, not as a nested
    // array.
    for (int plot = 0; plot < FullCemetery::kPlots; ++plot)
        plots.push_back({{"index", plot}, {"isUnlocked", true}});
    return plots;
}

Json Stations() {
    Json stations = Json::array();
    for (int station = 0; station < FullCemetery::kStations; ++station)
        stations.push_back({{"index", station},
                            {"isUnlocked", true},
                            {"skinBaseID", "pallbase_pendopo"},
                            {"skinPersonID", "pallperson_kehormatan"}});
    return stations;
}

Json Workers() {
    Json workers = Json::array();
    // Worker IDs count plots from 1 but the assigned index counts from 0: "worker_penggali_1"
    // belongs to plot 0. The kinds listed here must stay in step with kWorkers, which this loop
    // does not read.
    for (int plot = 0; plot < FullCemetery::kPlots; ++plot)
        for (const char* kind : {"worker_penggali_", "worker_penyapu_"})
            workers.push_back({{"workerDataID", kind + std::to_string(plot + 1)},
                               {"isActive", true},
                               {"assignedLahanIndex", plot}});
    return workers;
}

Json Shelves() {
    Json shelves = Json::array();
    // The list's type is deduced, so every entry must be the same pair of C string and int.
    for (const auto& [flower, stock] : {std::pair{"melati", 12}, std::pair{"mawar", 10},
                                        std::pair{"kamboja", 12}, std::pair{"kenanga", 10}})
        shelves.push_back({{"itemID", flower}, {"currentStockAmount", stock}});
    return shelves;
}

}  // namespace

Json FullCemetery::Document() {
    // This comes first because the assignments below replace or add single keys and keep the rest
    // of the base.
    Json document = SavedGame(kMoney);
    document["diamond"] = kDiamonds;
    document["questStatuses"] = SavedQuestsDone(
        {"quest_meet_darmo",   "quest_dig_grave",    "quest_receive_guest",    "quest_first_burial",
         "quest_darmo_again",  "quest_second_grave", "quest_dig_second_grave", "quest_receive_customers",
         "quest_pick_flowers", "quest_stock_stall",  "quest_sell_flowers",     "quest_pallbearer_team",
         "quest_five_graves",  "quest_dress_grave",  "quest_chase_ghost",      "quest_eight_graves",
         "quest_hire_worker",  "quest_second_plot",  "quest_third_plot",       "quest_fourth_plot",
         "quest_first_fee",    "quest_cover_graves", "quest_spend_on_grounds", "quest_collect_fortune",
         "quest_many_guests",  "quest_flower_trade"});
    document["allLahanStatus"] = Plots();
    document["allLahatStatus"] = Graves();
    document["allPallbear"] = Stations();
    document["skinTokoBungaID"] = "skin_toko_kios";
    document["stocksItemTokoBungas"] = Shelves();
    document["workerStatus"] = Workers();
    return document;
}

void FullCemetery::Write(const std::filesystem::path& dataDir) {
    WriteLocalSave(dataDir, Document());
}

}  // namespace pilot
