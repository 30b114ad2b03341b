// A keeper comes back to a game saved with a grave still active, buys a second grave and quits at
// once; started again, the money and the graves are as he left them, the active grave goes on with the
// time it had left and lies flat when that is up, and saving straight away writes the same document
// but for its times.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "journeys/Journey.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr float kActiveLeft = 40;

/// A game saved by a keeper named Sari: the first plot's first grave covered and active, with
/// `kActiveLeft` seconds of its time left.
std::string PreparedSave() {
    Json grave = {{"index", 0},
                  {"isUnlocked", true},
                  {"level", 0},
                  {"currState", 4},
                  {"currActiveDuration", kActiveLeft},
                  {"skinLahatBaseID", "skin_kijing_batu"},
                  {"skinNisanID", "skin_nisan_kayu"},
                  {"skinGateID", "skin_pagar_bambu"},
                  {"skinAccBush_1ID", ""},
                  {"skinAccBush_2ID", ""},
                  {"skinAccStatue_1ID", ""},
                  {"skinAccStatue_2ID", ""}};
    Json document = {{"playerName", "Sari"},
                     {"tr", 40000},
                     {"diamond", 5},
                     {"inventory", Json::array()},
                     {"skinInventory", Json::array()},
                     {"skinEquippedID", ""},
                     {"questStatuses", Json::array()},
                     {"statusRedeemCode", Json::array()},
                     {"allLahanStatus", Json::array({{{"index", 0}, {"isUnlocked", true}}})},
                     {"allLahatStatus", Json::array({grave})},
                     {"allPallbear", Json::array()},
                     {"skinTokoBungaID", ""},
                     {"skinLoketID", "skin_loket_genteng"},
                     {"skinGerbangID", "skin_gapura_bata"},
                     {"stocksItemTokoBungas", Json::array()},
                     {"workerStatus", Json::array()},
                     {"lastSaveTimestamp", 638700000000000000LL}};
    return document.dump();
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// The document without what time changes: when it was saved and what the graves had left.
Json Untimed(const std::string& text) {
    Json document = Json::parse(text);
    document.erase("lastSaveTimestamp");
    for (auto& grave : document["allLahatStatus"]) grave.erase("currActiveDuration");
    return document;
}

/// A data folder of the journey's own, holding the prepared save, removed afterwards.
struct SaveFolder {
    SaveFolder() : path(fs::temp_directory_path() / ("journey-restart-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
        std::ofstream(path / "PlayerData_editor.json", std::ios::binary) << PreparedSave();
    }
    ~SaveFolder() { fs::remove_all(path); }
    std::string Saved() const { return ReadFile(path / "PlayerData_editor.json"); }

    fs::path path;
};

TEST_F(Journey, Restart) {
    SaveFolder folder;
    pilot::PilotOptions options = JourneyOptions("gameplay");
    options.dataDir = folder.path.string();
    pilot = std::make_unique<::pilot::Pilot>(options);
    auto state = [this](const std::string& grave) {
        return pilot->Read("Plot1/" + grave + ":Interactable_Lahat.state").get<std::string>();
    };
    auto timeLeft = [this] { return pilot->Read("Plot1/Grave1:CountdownTimer.currentTime").get<float>(); };
    auto balance = [this] { return pilot->Read("CurrencyManager.tr").get<int>(); };

    pilot->Wait(1);
    // A keeper with a name is not asked for one again.
    EXPECT_FALSE(Has("InsertPlayerName"));
    EXPECT_EQ(pilot->Read("PlayerManager.playerName"), "Sari");
    ASSERT_EQ(state("Grave1"), "ACTIVE_FILLED");
    EXPECT_NEAR(timeLeft(), kActiveLeft - 0.5f, 0.2f);
    Stage("loaded");

    // Past the start-up refusal of saves, buy the second grave.
    pilot->Wait(2.5);
    Face("Plot1/Grave2");
    pilot->Press("E");
    pilot->Wait(0.6);
    const int before = balance();
    Stage("buy");
    pilot->Click("Feedback/Panels/BuyDirect/Card/Buy");
    pilot->Until([&] { return state("Grave2") == "FLAT"; }, 0.5, "the second grave bought");
    const int paid = before - balance();
    EXPECT_GT(paid, 0);
    const float left = timeLeft();
    const std::string quitWith = folder.Saved();
    EXPECT_EQ(Json::parse(quitWith)["tr"], balance());

    // Quit at once and start again.
    pilot->Restart();
    pilot->Wait(0.55);
    EXPECT_EQ(balance(), before - paid);
    EXPECT_EQ(state("Grave2"), "FLAT");
    ASSERT_EQ(state("Grave1"), "ACTIVE_FILLED");
    EXPECT_NEAR(timeLeft(), left, 0.2f);
    Stage("restarted");

    pilot->Wait(3);
    pilot->Press("F5");
    pilot->Wait(0.2);
    EXPECT_TRUE(Has("Hud/Save/Saving"));
    EXPECT_EQ(Untimed(folder.Saved()), Untimed(quitWith));

    // The active grave keeps its time: flat once what it had left has run out, not before.
    pilot->Wait(left - 4.5f);
    EXPECT_EQ(state("Grave1"), "ACTIVE_FILLED");
    pilot->Until([&] { return state("Grave1") == "FLAT"; }, 2, "the grave flat when its time is up");
    Stage("flat");
}

}  // namespace
}  // namespace journeys
