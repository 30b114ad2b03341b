/*
 * Builds save documents as ordered JSON, and writes and reads the local save file as raw bytes.
 * The builders return plain values and touch no disk, so a document can be altered before
 * WriteLocalSave stores it. Both file functions join the same file name to the folder they are
 * given, so a read sees what the last write to that folder left.
 */
#include "pilot/SavedGame.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace pilot {

using Json = nlohmann::ordered_json;

Json SavedGrave(int index, int level, int state, float activeLeft) {
    // Decorations add up with level: level 3 fills both bushes and the first statue, while the
    // second statue stays an empty string. The keys are present at every level.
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

Json SavedQuestsDone(std::initializer_list<const char*> quests) {
    // Starting from an explicit array makes an empty list come out as [] and not null.
    Json records = Json::array();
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

Json SavedGame(int tr) {
    // Json::array around the single allLahanStatus entry keeps it a list holding one object.
    return {{"playerName", "Sari"},
            {"tr", tr},
            {"diamond", 5},
            {"inventory", Json::array()},
            {"skinInventory", Json::array()},
            {"skinEquippedID", ""},
            {"questStatuses", Json::array()},
            {"statusRedeemCode", Json::array()},
            {"allLahanStatus", Json::array({{{"index", 0}, {"isUnlocked", true}}})},
            {"allLahatStatus", Json::array()},
            {"allPallbear", Json::array()},
            {"skinTokoBungaID", ""},
            {"skinLoketID", "skin_loket_genteng"},
            {"skinGerbangID", "skin_gapura_bata"},
            {"stocksItemTokoBungas", Json::array()},
            {"workerStatus", Json::array()},
            {"lastSaveTimestamp", 638700000000000000LL}};
}

void WriteLocalSave(const std::filesystem::path& dataDir, const Json& document) {
    std::filesystem::create_directories(dataDir);
    // Opening truncates an earlier save, and the temporary stream closes at the end of this
    // statement, so the file can be read on return.
    std::ofstream(dataDir / kLocalSaveFile, std::ios::binary) << document.dump();
}

std::string ReadLocalSave(const std::filesystem::path& dataDir) {
    std::ifstream stream(dataDir / kLocalSaveFile, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened adds nothing here, so the result is an empty string.
    text << stream.rdbuf();
    return text.str();
}

}  // namespace pilot
