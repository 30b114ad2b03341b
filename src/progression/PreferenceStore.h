#pragma once
// Where the game keeps the player's preferences: the running engine's store, or one installed in its
// place (a test's world has no engine). With neither, reads give their fallbacks and writes are dropped.

#include <string>
#include <string_view>

namespace engine {
class Preferences;
}

namespace TamrokCode {

/// Keeps a store installed; ending it uninstalls the store unless another has been installed since.
class PreferenceInstallation {
public:
    PreferenceInstallation() = default;
    explicit PreferenceInstallation(engine::Preferences* store) : store_(store) {}
    PreferenceInstallation(PreferenceInstallation&& other) noexcept : store_(other.store_) {
        other.store_ = nullptr;
    }
    PreferenceInstallation& operator=(PreferenceInstallation&& other) noexcept;
    PreferenceInstallation(const PreferenceInstallation&) = delete;
    PreferenceInstallation& operator=(const PreferenceInstallation&) = delete;
    ~PreferenceInstallation() { Reset(); }

    void Reset();

private:
    engine::Preferences* store_ = nullptr;
};

class PreferenceStore {
public:
    /// The installed store, else the running engine's, else nullptr.
    static engine::Preferences* Get();
    /// Makes `store` the one in use until the installation ends; the newest wins.
    [[nodiscard]] static PreferenceInstallation Install(engine::Preferences& store);

    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = {});
    /// Set and written to disk at once.
    static void SetIntAndSave(std::string_view key, int value);
    static void SetStringAndSave(std::string_view key, std::string value);

private:
    friend class PreferenceInstallation;
    static inline engine::Preferences* installed_ = nullptr;
};

}  // namespace TamrokCode
