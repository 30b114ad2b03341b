/*
 * Keeps preferences in a sorted map of typed values, filled from the JSON file on construction and
 * written back whole on saving. Setters and deletions touch only the map. Loading is all or
 * nothing: one unusable entry empties the map and moves the file away, after which the getters
 * return their fallbacks.
 */
#include "engine/core/Preferences.h"

#include <fmt/std.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

}  // namespace

fs::path Preferences::DefaultFile() {
    return paths::DataFolder() / "prefs.json";
}

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    Load();
}

void Preferences::Load() {
    std::ifstream stream(file_, std::ios::binary);
    if (!stream) {
        std::error_code error;
        // A missing file is normal and passes silently; only one that exists but can't be opened
        // earns a warning.
        if (fs::exists(file_, error)) log::Warn("cannot read preferences {}; using defaults", file_);
        return;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    stream.close();

    // With exceptions turned off, bad input comes back as a discarded value, tested next.
    Json root = Json::parse(text.str(), nullptr, false);
    if (root.is_discarded()) return SetAside("not JSON");
    if (!root.is_object()) return SetAside("not a JSON object");
    for (const auto& [key, value] : root.items()) {
        // The comparison rejects integers too big for an int: 3000000000 would narrow to
        // -1294967296, so it matches no branch and the file is set aside.
        if (value.is_number_integer() && value.get<int64_t>() == value.get<int>())
            values_[key] = value.get<int>();
        else if (value.is_number_float())
            values_[key] = value.get<float>();
        else if (value.is_string())
            values_[key] = value.get<std::string>();
        else
            return SetAside(fmt::format("\"{}\" is not an int, a float or a string", key));
    }
}

void Preferences::SetAside(const std::string& reason) {
    // Drops the entries read before the bad one, so that no half-loaded set is used.
    values_.clear();
    std::string error;
    fs::path aside = files::SetAside(file_, error);
    // The damaged file then stays where it is, and the next successful Save replaces it.
    if (aside.empty())
        log::Warn("preferences {} are damaged ({}) and could not be set aside: {}; using defaults", file_,
                  reason, error);
    else
        log::Warn("preferences {} are damaged ({}); set aside as {}, using defaults", file_, reason, aside);
}

bool Preferences::Has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::Delete(std::string_view key) {
    // The map's transparent comparison lets find take a string_view without building a string;
    // erasing goes through the iterator found.
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void Preferences::DeleteAll() {
    values_.clear();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const float* value = std::get_if<float>(&it->second)) return *value;
    // JSON written as 1 loads as an int, yet is a fair answer to a request for a float.
    if (const int* value = std::get_if<int>(&it->second)) return static_cast<float>(*value);
    return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no infinities or NaN; storing one would damage the file.
    if (!std::isfinite(value))
        return log::Warn("preference \"{}\" refused: {} is not a finite number", key, value);
    values_.insert_or_assign(std::string(key), value);
}
void Preferences::SetString(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

bool Preferences::Save() {
    Json root = Json::object();
    // Each value is stored as the type it holds, which keeps types across a reload: the float 2 is
    // written as 2.0 and comes back as a float, while the int 2 is written as 2.
    for (const auto& [key, value] : values_) std::visit([&](const auto& v) { root[key] = v; }, value);
    std::error_code error;
    // The error is not looked at here: if the folder is still missing, the write below fails and
    // supplies the reason.
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), error);
    std::string failure = files::WriteAtomically(file_, root.dump(2) + "\n");
    if (failure.empty()) return true;
    log::Warn("cannot save preferences to {}: {}", file_, failure);
    return false;
}

}  // namespace engine
