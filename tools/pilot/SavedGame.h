#pragma once
// Saved games to start the real game from: documents as the game writes them, and the local save of a
// data folder.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace pilot {

/// The local save's file name in a data folder.
constexpr const char* kLocalSaveFile = "PlayerData_editor.json";

/// A bought grave at `level` in its default skins (those its level opens included), in state `state`
/// (the number the game saves) with `activeLeft` seconds of an active grave's time. Graves are numbered
/// over all plots, eight to a plot.
nlohmann::ordered_json SavedGrave(int index, int level = 0, int state = 1, float activeLeft = 0);

/// The records of quests completed and claimed.
nlohmann::ordered_json SavedQuestsDone(std::initializer_list<const char*> quests);

/// A keeper named Sari with `tr` of money and 5 diamonds, the first plot bought and nothing else: the
/// whole document, each key in its place, to be filled in.
nlohmann::ordered_json SavedGame(int tr);

/// Writes `document` as the local save of the data folder `dataDir`, which is made when missing.
void WriteLocalSave(const std::filesystem::path& dataDir, const nlohmann::ordered_json& document);

/// The local save of the data folder as it is on disk; empty when there is none.
std::string ReadLocalSave(const std::filesystem::path& dataDir);

}  // namespace pilot
