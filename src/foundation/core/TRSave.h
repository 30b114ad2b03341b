#pragma once
// The load-and-save hook between the game and its save manager. Managers learn from OnLoadedAll that the
// saved game has been handed over, and ask for saves here; the save manager receives the requests by
// installing itself. While none is installed, requests are dropped.

#include "engine/core/Event.h"

namespace TamrokCode {

/// What a save request asks of the save manager.
enum class SaveRequest {
    /// A save that the save manager may skip while its previous save is recent.
    Ordinary,
    /// A save that no cool-down skips.
    Forced,
    /// Writing the settings to the preference store.
    Settings,
};

/// Receives the requests made through TRSave.
class SaveTarget {
public:
    virtual ~SaveTarget() = default;
    virtual void OnSaveRequested(SaveRequest request) = 0;
};

/// Keeps a save target installed; ending it (destroying, resetting or reassigning) uninstalls the target
/// unless another has been installed since.
class SaveInstallation {
public:
    SaveInstallation() = default;
    explicit SaveInstallation(SaveTarget* target) : target_(target) {}
    SaveInstallation(SaveInstallation&& other) noexcept : target_(other.target_) { other.target_ = nullptr; }
    SaveInstallation& operator=(SaveInstallation&& other) noexcept;
    SaveInstallation(const SaveInstallation&) = delete;
    SaveInstallation& operator=(const SaveInstallation&) = delete;
    ~SaveInstallation() { Reset(); }

    void Reset();

private:
    SaveTarget* target_ = nullptr;
};

/// The static load-and-save hook.
class TRSave {
public:
    /// Raised once the saved values have all been loaded and handed to the save manager.
    static inline engine::Event<> OnLoadedAll;

    /// Raises OnLoadedAll; the save manager calls it at the end of a load.
    static void LoadedAll();
    /// An ordinary save, skipped while the previous save is recent.
    static void SaveAll();
    /// A forced save: every balance change, quest completion and claim, and the manual save control.
    static void SaveAllByButton();
    /// Writes the settings to the preference store.
    static void SaveSetting();
    /// The ordinary save asked for after a redeem code is claimed.
    static void SaveRedeemCode();

    /// Makes `target` the receiver of every request until the installation ends; the newest wins.
    [[nodiscard]] static SaveInstallation Install(SaveTarget& target);
    static bool HasTarget();

private:
    friend class SaveInstallation;
    static void Request(SaveRequest request);
    static inline SaveTarget* target_ = nullptr;
};

}  // namespace TamrokCode
