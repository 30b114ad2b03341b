#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/online/GamesService.h"
#include "engine/scene/Routine.h"
#include "foundation/core/TRSingleton.h"
#include "services/save/PlayerSaveData.h"

namespace TamrokCode {

/// Stores and loads the save document: in the account's saved game "PlayerData" while the player is
/// signed in, else in the local file PlayerData_editor.json in the data folder. Decides, shortly after
/// the scene starts and again on every later sign-in result, where the game is loaded from; starts a new
/// game when there is nothing to load; deletes either copy; binds a guest's progress to an account
/// without ever overwriting progress the account holds.
class GPGS_SaveGame : public TRSingleton<GPGS_SaveGame> {
public:
    static constexpr const char* SAVE_FILE_NAME = "PlayerData";
    static constexpr const char* kLocalFileName = "PlayerData_editor.json";

    static void Describe(engine::Schema<GPGS_SaveGame>& schema);
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Builds a new document and stores it: committed to the account's saved game when the player is
    /// signed in and this scene read that copy, else written to the local file. A document whose filling
    /// failed is stored nowhere, and a save that fails warns the player.
    void SaveGame();
    /// Loads the account's saved game; an empty copy, or one that cannot be opened, read or parsed,
    /// falls back to the local file.
    void LoadGameCloud();
    /// Loads the local file; with none, a new game. A file that is not a document is set aside under a
    /// name not in use, the player is told, and a new game starts.
    void LoadGameLocal();
    /// A new game: the scene's starting balances and building skins, nothing of any earlier load.
    void LoadForDefaultValue();
    /// Loads again from the place that fits the sign-in result; before the first load decision it is
    /// only remembered.
    void HandleAuthenticationResult(bool isAuthenticated);
    /// Deletes the local file; nothing for a signed-in player.
    void DeleteLocalSaveGame();
    /// Deletes the local file whoever is signed in; false, with the reason logged, when it is still there.
    bool DeleteLocalFile();
    /// Deletes the account's saved game, then closes the game 3 s after the service confirmed it; refused
    /// for a guest.
    void DeleteCloudSaveGame();
    /// Deletes the account's saved game and calls `done` with whether it is gone (an account that holds
    /// none counts); refused for a guest, and `done` is not called.
    void DeleteCloudCopy(std::function<void(bool deleted)> done);
    /// The local file: the data folder joined with PlayerData_editor.json.
    std::string GetEditorSavePath() const;
    /// A new document filled from the game, as UTF-8 JSON; nothing when the filling failed.
    std::optional<engine::online::Bytes> SerializeGameData();
    /// Parses `bytes` into loadedData and applies it, completing the load; false, with nothing
    /// applied, when they are not a document.
    bool DeserializeGameData(const engine::online::Bytes& bytes);

    /// Starts binding the guest's progress to an account: a sign-in for binding, then the strict upload.
    void BindGuestToGoogle_StrictNoExistingCloud();
    /// The bind's answer to its sign-in.
    void HandleAuthThenStrictBind(bool success);
    /// Uploads the guest's progress to the account's saved game only when that copy is empty.
    engine::Routine Co_StrictBind_NoOverwrite();

    /// Where saves go and loads come from: signed in and the account's copy was readable.
    bool SavesToCloud() const;
    /// Loads since the scene started.
    int LoadsStarted() const { return static_cast<int>(loadGeneration_); }

    /// The last document read, from either place.
    PlayerSaveData loadedData;
    /// Seconds between the first run and the load decision.
    float initialAuthenticationDelay = 0.5f;
    /// The store's own view of the sign-in: where saves go and which copy may be deleted.
    bool isAuthenticated = false;

private:
    /// Seconds between a cloud deletion and closing the game.
    static constexpr float kQuitAfterDeleteSeconds = 3;

    /// The games service's saved games, asked for at each use so that none is kept past its service;
    /// null while the service gives none.
    static engine::online::SavedGameClient* Client();
    void LoadLocalOrNewGame();
    /// The load decision may find progress: a local file, or an account that is signed in or that the
    /// last save of this device went to. The grounds stay covered until then, not to be seen new first.
    bool ExpectsSavedGame() const;
    void OnCloudOpenedForLoad(engine::online::Status status, const engine::online::SavedGame& game);
    void OnCloudRead(engine::online::Status status, const engine::online::Bytes& bytes);
    void CloudUnusable(const std::string& why);
    bool ApplyText(const std::string& text, std::string& error);
    void SaveLocally(const std::string& text);
    void CommitToCloud(engine::online::Bytes bytes);
    void MarkGuest(bool guest);
    void StartLoad();

    /// Set once the first load decision has been made.
    bool decided_ = false;
    /// The account's copy was read in this scene (possibly empty), so saves may replace it.
    bool cloudReadable_ = false;
    uint64_t loadGeneration_ = 0;
    /// The currency manager's balances before any load: a new game's.
    int newGameTR_ = 0;
    int newGameDiamond_ = 0;
    engine::Task decision_;
    engine::Task quitting_;
    engine::Task binding_;
    engine::Subscription authFinished_;
    engine::Subscription bindAnswer_;

    /// One bind attempt, polled by Co_StrictBind_NoOverwrite.
    struct BindAttempt {
        std::optional<std::string> failReason;
        bool done = false;
    };
    std::shared_ptr<BindAttempt> bind_;
};

}  // namespace TamrokCode
