#pragma once
// Saved games that journeys start from: documents as the game writes them, put in a data folder of the
// journey's own.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace journeys {

using SavedJson = nlohmann::ordered_json;

/// A bought grave of the first plot at `level` in its default skins (those its level opens included),
/// in state `state` (the number the game saves) with `activeLeft` seconds of an active grave's time.
inline SavedJson SavedGrave(int index, int level = 0, int state = 1, float activeLeft = 0) {
    return {{"index", index},
            {"isUnlocked", true},
            {"level", level},
            {"currState", state},
            {"currActiveDuration", activeLeft},
            {"skinLahatBaseID", "skin_kijing_batu"},
            {"skinNisanID", "skin_nisan_kayu"},
            {"skinGateID", "skin_pagar_bambu"},
            {"skinAccBush_1ID", level >= 1 ? "skin_semak_melati" : ""},
            {"skinAccBush_2ID", level >= 2 ? "skin_semak_melati" : ""},
            {"skinAccStatue_1ID", level >= 3 ? "skin_patung_lentera" : ""},
            {"skinAccStatue_2ID", level >= 4 ? "skin_patung_lentera" : ""}};
}

/// The records of quests completed and claimed.
inline SavedJson SavedQuestsDone(std::initializer_list<const char*> quests) {
    SavedJson records = SavedJson::array();
    for (const char* quest : quests)
        records.push_back({{"questID", quest},
                           {"isActive", false},
                           {"isReadyToProgress", false},
                           {"isCompleted", true},
                           {"isClaimed", true},
                           {"currentProgress", 1},
                           {"targetProgress", 1}});
    return records;
}

/// A keeper named Sari with `tr` of money and 5 diamonds, the first plot bought and nothing else: the
/// whole document, each key in its place, for a journey to fill in.
inline SavedJson SavedGame(int tr) {
    return {{"playerName", "Sari"},
            {"tr", tr},
            {"diamond", 5},
            {"inventory", SavedJson::array()},
            {"skinInventory", SavedJson::array()},
            {"skinEquippedID", ""},
            {"questStatuses", SavedJson::array()},
            {"statusRedeemCode", SavedJson::array()},
            {"allLahanStatus", SavedJson::array({{{"index", 0}, {"isUnlocked", true}}})},
            {"allLahatStatus", SavedJson::array()},
            {"allPallbear", SavedJson::array()},
            {"skinTokoBungaID", ""},
            {"skinLoketID", "skin_loket_genteng"},
            {"skinGerbangID", "skin_gapura_bata"},
            {"stocksItemTokoBungas", SavedJson::array()},
            {"workerStatus", SavedJson::array()},
            {"lastSaveTimestamp", 638700000000000000LL}};
}

/// A data folder of the journey's own holding `document` as the local save, removed afterwards.
class SaveFolder {
public:
    SaveFolder(const std::string& journey, const SavedJson& document)
        : path(std::filesystem::temp_directory_path() /
               ("journey-" + journey + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        std::ofstream(path / "PlayerData_editor.json", std::ios::binary) << document.dump();
    }
    ~SaveFolder() { std::filesystem::remove_all(path); }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    /// The save as it is on disk now.
    std::string Saved() const {
        std::ifstream stream(path / "PlayerData_editor.json", std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    std::filesystem::path path;
};

}  // namespace journeys
