#pragma once
// Saved games that journeys start from: documents as the game writes them, put in a data folder of the
// journey's own.

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "pilot/SavedGame.h"

namespace journeys {

using SavedJson = nlohmann::ordered_json;
using pilot::SavedGame;
using pilot::SavedGrave;
using pilot::SavedQuestsDone;

/// A data folder of the journey's own holding `document` as the local save, removed afterwards.
class SaveFolder {
public:
    SaveFolder(const std::string& journey, const SavedJson& document) : SaveFolder(journey) {
        pilot::WriteLocalSave(path, document);
    }
    /// An empty folder, for a saved game written by other means.
    explicit SaveFolder(const std::string& journey)
        : path(std::filesystem::temp_directory_path() /
               ("journey-" + journey + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~SaveFolder() { std::filesystem::remove_all(path); }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    /// The save as it is on disk now.
    std::string Saved() const { return pilot::ReadLocalSave(path); }

    std::filesystem::path path;
};

}  // namespace journeys
