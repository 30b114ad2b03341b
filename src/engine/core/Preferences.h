#pragma once
// The player's preferences: named ints, floats and strings kept in a JSON file in the data folder.
// Changes stay in memory until Save().

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Preferences {
public:
    /// Preferences in prefs.json in the data folder.
    static std::filesystem::path DefaultFile();

    /// Reads `file` when it exists. A damaged file (not JSON, or not an object of ints, floats and
    /// strings) is set aside as FILE.damaged-N with a warning, and the defaults are used.
    explicit Preferences(std::filesystem::path file = DefaultFile());

    bool Has(std::string_view key) const;
    void Delete(std::string_view key);
    void DeleteAll();

    /// A value of another type reads as `fallback`, except that GetFloat reads an int.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    /// Replaces the file atomically: the old file stays whole if writing fails. False, with a
    /// warning, when the file could not be written.
    bool Save();

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void SetAside(const std::string& reason);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
