/*
 * Moves the player's progress between the running game and one of two places, the account's saved
 * game or a file on this device. A sign-in result starts a load; where the account cannot be used,
 * loading falls back to the local file and then to a new game. cloudReadable_ records whether the
 * account's copy was reached, and SaveGame goes by it, so a copy that could not be read is not
 * overwritten. Loads are numbered to let late answers be ignored, and ordinary account saves pass
 * through one CloudCommits queue per world. Deleting and binding a guest talk to the saved-game
 * client directly.
 */
#include "services/save/GPGS_SaveGame.h"

#include <fmt/core.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/scene/World.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/WorldLocal.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/feedback/ScreenCanvasManager.h"
#include "foundation/data/ItemData.h"
#include "graveyard/registry/KuburanManager.h"
#include "progression/PreferenceStore.h"
#include "progression/skins/SkinInventoryManager.h"
#include "services/accounts/GPGS_Auth.h"
#include "services/save/SaveManager.h"

namespace TamrokCode {

namespace online = engine::online;

namespace {

/// The cloud commits of one world: one under way at a time, and of the documents that arrive meanwhile
/// only the newest waits, so the newest state always lands last. Held apart from the store so that a
/// commit under way when the scene changes still hands over to the one waiting.
class CloudCommits : public std::enable_shared_from_this<CloudCommits> {
public:
    using Report = std::function<void(online::Status)>;

    // Starts at once when idle. Otherwise the document takes the waiting place and discards the
    // one there together with its report: if A is under way and B and then C are submitted, A and
    // C are committed and B's report is never called.
    void Submit(online::SavedGameClient& client, online::Bytes bytes, Report report) {
        waiting_ = Waiting{&client, std::move(bytes), std::move(report)};
        if (!busy_) Next();
    }
    bool Busy() const { return busy_; }
    /// Forgets the document waiting, and the one under way unless its commit has been asked for: the
    /// account's copy is about to be deleted, and neither may bring it back.
    void Drop() {
        waiting_.reset();
        // The job under way compares this number once its open has been answered. busy_ stays set
        // until then, and that answer's call to Next clears it or starts a newer document.
        ++generation_;
    }

private:
    // One document on its way to the account. Its generation is filled in when Next takes it up,
    // not when it is submitted, so a document submitted after a Drop is not affected by it.
    struct Waiting {
        online::SavedGameClient* client;
        online::Bytes bytes;
        Report report;
        int generation = 0;
    };

    // Takes up the waiting document or goes idle. Each way a job can end must call this again; a
    // path that did not would leave busy_ set, and later documents would wait without ever being
    // sent.
    void Next() {
        if (!waiting_) {
            busy_ = false;
            return;
        }
        busy_ = true;
        // The open and commit callbacks share the job, so the bytes stay alive until the commit
        // takes them. Moving it out and resetting waiting_ frees the place for a document that
        // arrives meanwhile.
        auto job = std::make_shared<Waiting>(std::move(*waiting_));
        job->generation = generation_;
        waiting_.reset();
        // The callbacks own the queue through this pointer, which keeps it alive until the client
        // has answered.
        std::shared_ptr<CloudCommits> self = shared_from_this();
        job->client->Open(GPGS_SaveGame::SAVE_FILE_NAME, [self, job](online::Status status,
                                                                     const online::SavedGame& game) {
            if (status != online::Status::Success) {
                engine::log::Error("Failed to open saved game for saving: {}", online::StatusName(status));
                if (job->report) job->report(status);
                self->Next();
                return;
            }
            // Checked only here, between open and commit. A job from generation 0 that finds the
            // queue at 1 ends without a commit and without a report, so its owner shows no failure
            // notice.
            if (job->generation != self->generation_) {
                engine::log::Info("Save to the account dropped: its saved game is being deleted");
                self->Next();
                return;
            }
            engine::log::Info("Successfully opened saved game for saving: {}", game.name);
            job->client->Commit(game, std::move(job->bytes), {},
                                [self, job](online::Status committed, const online::SavedGame& saved) {
                                    if (committed == online::Status::Success)
                                        engine::log::Info("Successfully saved game: {}", saved.name);
                                    else
                                        engine::log::Error("Failed to save game: {}",
                                                           online::StatusName(committed));
                                    if (job->report) job->report(committed);
                                    self->Next();
                                });
        });
    }

    bool busy_ = false;
    std::optional<Waiting> waiting_;
    int generation_ = 0;
};

// The queue is made at the first request and then shared by the stores of the same world.
std::shared_ptr<CloudCommits> Commits() {
    static WorldLocal<std::shared_ptr<CloudCommits>> commits{nullptr};
    if (!commits.Get()) commits.Set(std::make_shared<CloudCommits>());
    return commits.Get();
}

void Notify(const char* key, NOTIF_TYPE type) {
    TRNotification::ShowNotification(UIText(key), type);
}

std::string Name(online::Status status) {
    return std::string(online::StatusName(status));
}

std::string TextOf(const online::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

/// "yyyy-MM-dd HH:mm:ss" of a time in UTC or local time.
std::string Stamp(std::time_t when, bool utc) {
    std::tm parts{};
    if (utc)
        gmtime_r(&when, &parts);
    else
        localtime_r(&when, &parts);
    // A date with a four-digit year takes 19 characters and a terminator, so it fits.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// A missing skin becomes an empty id, so callers need no null check of their own.
std::string SkinIdOf(const engine::AssetRef<ItemData_Skin>& skin) {
    return skin ? skin->itemID : std::string();
}

}  // namespace

void GPGS_SaveGame::Describe(engine::Schema<GPGS_SaveGame>& schema) {
    using Self = GPGS_SaveGame;
    schema.Field("initialAuthenticationDelay", &Self::initialAuthenticationDelay)
        .Field("isAuthenticated", &Self::isAuthenticated)
        .Property("SavesToCloud", &Self::SavesToCloud)
        .Property("LoadsStarted", &Self::LoadsStarted)
        .Property("GetEditorSavePath", &Self::GetEditorSavePath)
        .Operation("SaveGame", &Self::SaveGame)
        .Operation("LoadGameCloud", &Self::LoadGameCloud)
        .Operation("LoadGameLocal", &Self::LoadGameLocal)
        .Operation("LoadForDefaultValue", &Self::LoadForDefaultValue)
        .Operation("HandleAuthenticationResult", &Self::HandleAuthenticationResult)
        .Operation("DeleteLocalSaveGame", &Self::DeleteLocalSaveGame)
        .Operation("DeleteCloudSaveGame", &Self::DeleteCloudSaveGame)
        .Operation("BindGuestToGoogle_StrictNoExistingCloud", &Self::BindGuestToGoogle_StrictNoExistingCloud);
}

// Notes the starting money, shows the loading screen if a saved game is likely, and puts off the
// first load by initialAuthenticationDelay so that sign-in has time to answer.
void GPGS_SaveGame::OnStart() {
    // Read before the first load begins, because a load may replace the live amounts.
    // LoadForDefaultValue hands these figures out again for a new game; without a CurrencyManager
    // they keep their initial values.
    if (const CurrencyManager* money = CurrencyManager::TryGetInstance()) {
        newGameTR_ = money->tr;
        newGameDiamond_ = money->diamond;
    }
    if (ExpectsSavedGame())
        if (ScreenCanvasManager* screen = ScreenCanvasManager::TryGetInstance())
            screen->ScreenLoadingSaveData(true);
    decision_ = After(initialAuthenticationDelay, [this] {
        // Must come before the call below, which returns without loading while decided_ is false.
        decided_ = true;
        HandleAuthenticationResult(GPGS_Auth::isAuthenticated.Get());
    });
}

void GPGS_SaveGame::OnEnable() {
    // A result that arrives before the first decision is only remembered in isAuthenticated. Later
    // ones start a new load each time, so signing in or out during play switches the place the
    // game is loaded from.
    authFinished_ =
        GPGS_Auth::OnAuthFinished.Subscribe([this](bool signedIn) { HandleAuthenticationResult(signedIn); });
}

void GPGS_SaveGame::OnDisable() {
    authFinished_ = {};
}

// True for a local file, a signed-in player, or a stored GuestAccount of 0, which MarkGuest writes
// when a save goes to the account. A missing key counts as no, and so does a file check that
// fails, since the error_code form does not throw.
bool GPGS_SaveGame::ExpectsSavedGame() const {
    std::error_code unreadable;
    if (std::filesystem::exists(GetEditorSavePath(), unreadable)) return true;
    if (GPGS_Auth::isAuthenticated.Get()) return true;
    const engine::Preferences* store = PreferenceStore::Get();
    return store && store->Has("GuestAccount") && store->GetInt("GuestAccount") == 0;
}

// Local loading, saving and deletion, and the check in ExpectsSavedGame, all take the path from
// here, so they agree on one file.
std::string GPGS_SaveGame::GetEditorSavePath() const {
    return (engine::paths::DataFolder() / kLocalFileName).string();
}

// Null both when no games service runs and when the service has no saved-game client, so callers
// must check it before use.
online::SavedGameClient* GPGS_SaveGame::Client() {
    online::GamesService* service = online::GamesService::Current();
    return service ? service->SavedGames() : nullptr;
}

// Needs all three: signed in, an account copy that this load could read or found empty, and a
// client. If one is lacking, SaveGame writes the local file even for a signed-in player.
bool GPGS_SaveGame::SavesToCloud() const {
    return isAuthenticated && cloudReadable_ && Client();
}

void GPGS_SaveGame::StartLoad() {
    // Makes callbacks of earlier loads stale. If load 4 is still opening when a sign-out starts
    // load 5, its answer finds 4 against 5 and returns without touching the game.
    ++loadGeneration_;
    // Until the new load has reached the account's copy, saves stay on this device.
    cloudReadable_ = false;
    SaveManager::Instance().StartLoadingData();
}

void GPGS_SaveGame::HandleAuthenticationResult(bool result) {
    isAuthenticated = result;
    // The first decision loads from the place that fits by then.
    if (!decided_) return;
    StartLoad();
    if (!result) {
        engine::log::Warn(
            "GPGS_SaveGame (Device Mode): Authentication failed or signed out. Resetting local data.");
        LoadLocalOrNewGame();
        return;
    }
    if (!Client()) {
        // Saves of a signed-in player without a client go to the local file, so that is where the game is.
        engine::log::Error("GPGS_SaveGame: signed in, but the games service gave no saved-game client");
        LoadLocalOrNewGame();
        return;
    }
    engine::log::Info("GPGS_SaveGame: signed in; loading the account's saved game");
    LoadGameCloud();
}

// LoadGameLocal deals with a missing or unreadable file itself. The catch is for exceptions thrown
// on the way, for instance while a parsed document is applied, and turns them into a new game.
void GPGS_SaveGame::LoadLocalOrNewGame() {
    try {
        LoadGameLocal();
    } catch (const std::exception& failure) {
        engine::log::Error("Editor-only load failed: {}", failure.what());
        LoadForDefaultValue();
    }
}

// Loads in two asynchronous steps, open and then read, each answered in a callback. Both callbacks
// carry the load number and a reference that yields null once this component is gone, and both are
// checked before the answer is used.
void GPGS_SaveGame::LoadGameCloud() {
    online::SavedGameClient* client = Client();
    if (!client) {
        CloudUnusable("no saved-game client");
        return;
    }
    engine::log::Info("Attempting to load the saved game {} from the account", SAVE_FILE_NAME);
    const uint64_t load = loadGeneration_;
    engine::Ref<GPGS_SaveGame> self(this);
    client->Open(SAVE_FILE_NAME, [self, load](online::Status status, const online::SavedGame& game) {
        GPGS_SaveGame* store = self.Get();
        // A newer load has taken over: this answer belongs to nobody now.
        if (!store || store->loadGeneration_ != load) return;
        store->OnCloudOpenedForLoad(status, game);
    });
}

void GPGS_SaveGame::OnCloudOpenedForLoad(online::Status status, const online::SavedGame& game) {
    if (status != online::Status::Success) {
        engine::log::Error("Failed to open saved game for loading: {}", Name(status));
        CloudUnusable("open " + Name(status));
        return;
    }
    engine::log::Info("Successfully opened saved game for loading: {}", game.name);
    const uint64_t load = loadGeneration_;
    engine::Ref<GPGS_SaveGame> self(this);
    // Looked up afresh instead of being carried over from the first step, because the open may
    // have been answered much later.
    online::SavedGameClient* client = Client();
    if (!client) {
        CloudUnusable("no saved-game client");
        return;
    }
    client->Read(game, [self, load](online::Status read, const online::Bytes& bytes) {
        GPGS_SaveGame* store = self.Get();
        if (!store || store->loadGeneration_ != load) return;
        store->OnCloudRead(read, bytes);
    });
}

// Sorts the answer three ways. A failed read or bytes that are no document lead to CloudUnusable,
// while an empty copy and a good document both open the account for saving.
void GPGS_SaveGame::OnCloudRead(online::Status status, const online::Bytes& bytes) {
    if (status != online::Status::Success) {
        engine::log::Warn("Failed to read game data or data is empty: {}", Name(status));
        CloudUnusable("read " + Name(status));
        return;
    }
    if (bytes.empty()) {
        // A new account: the progress of this device goes on, and the next save puts it into the account.
        engine::log::Warn("Failed to read game data or data is empty: {}", Name(status));
        // Set before the local load, so that a save made in the course of it already goes to the
        // account.
        cloudReadable_ = true;
        LoadLocalOrNewGame();
        return;
    }
    if (!DeserializeGameData(bytes)) {
        CloudUnusable("not a document");
        return;
    }
    cloudReadable_ = true;
    engine::log::Info("Successfully loaded game data.");
}

// The common end of the account load's failures. The player stays signed in, but with
// cloudReadable_ false SavesToCloud answers no until a later load or a successful bind sets it
// again.
void GPGS_SaveGame::CloudUnusable(const std::string& why) {
    // The account's copy may hold progress this game could not reach: it must not be overwritten by the
    // game played meanwhile, which is kept on this device.
    engine::log::Warn("the account's saved game is not used ({}); progress stays on this device", why);
    Notify("Account save unavailable", NOTIF_TYPE::WARNING);
    cloudReadable_ = false;
    LoadLocalOrNewGame();
}

// Ends in one of three ways: the file is applied, no file exists and a new game starts, or the
// file is unreadable, is set aside, and a new game starts with a notice.
void GPGS_SaveGame::LoadGameLocal() {
    engine::log::Info("Loading game (Editor-only, local file from persistent data path)...");
    const std::filesystem::path path = GetEditorSavePath();
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        engine::log::Warn("No Editor-only save data found. Initializing to default.");
        LoadForDefaultValue();
        return;
    }
    std::string error;
    std::optional<std::string> text = engine::files::ReadAll(path, error);
    // ApplyText runs only if the file could be read. Either step leaves its reason in error, which
    // the message below prints.
    if (text && ApplyText(*text, error)) {
        engine::log::Info("Editor-only load successful from: {}", path.string());
        return;
    }
    engine::log::Error("Editor-only load failed. Data might be corrupted. Resetting. {}", error);
    std::string setAsideError;
    // Moved away before the new game begins, because the next local save writes to this same path
    // and would replace the old content.
    const std::filesystem::path aside = engine::files::SetAside(path, setAsideError);
    if (aside.empty())
        engine::log::Error("the unreadable saved game {} could not be set aside: {}", path.string(),
                           setAsideError);
    else
        engine::log::Warn("the unreadable saved game was kept as {}", aside.string());
    Notify("Saved game unreadable", NOTIF_TYPE::WARNING);
    LoadForDefaultValue();
}

// Used for both the local file and the account's copy. The text is parsed in full before
// loadedData changes, so a text that is no document leaves the earlier data and the running game
// as they were.
bool GPGS_SaveGame::ApplyText(const std::string& text, std::string& error) {
    std::optional<PlayerSaveData> document = PlayerSaveData::FromJson(text, error);
    if (!document) return false;
    loadedData = std::move(*document);
    loadedData.ApplyToGameManager();
    return true;
}

// Returns false only when the text cannot be parsed; the caller then treats the account's copy as
// unusable.
bool GPGS_SaveGame::DeserializeGameData(const online::Bytes& bytes) {
    const std::string text = TextOf(bytes);
    engine::log::Debug("Deserialized JSON: {}", text);
    std::string error;
    if (!ApplyText(text, error)) {
        engine::log::Error("the account's saved game is not a document: {}", error);
        return false;
    }
    // Divided first: the stamp is the file's, and any value must convert without overflow.
    constexpr int64_t kTicksPerSecond = 10'000'000;
    // A tick is a ten-millionth of a second, so a stamp 900,000,000 ticks after kUnixEpochTicks
    // comes out as 90 seconds after the start of 1970. The result is only logged, in local time.
    const int64_t seconds =
        loadedData.lastSaveTimestamp / kTicksPerSecond - PlayerSaveData::kUnixEpochTicks / kTicksPerSecond;
    engine::log::Info("Last saved at: {}", Stamp(static_cast<std::time_t>(seconds), false));
    return true;
}

// Builds a new game in the loaded_ fields of SaveManager, the way a document would be handed over.
// ForgetLoaded must come before the fields are filled, and LoadedData last, when they are
// complete.
void GPGS_SaveGame::LoadForDefaultValue() {
    SaveManager& save = SaveManager::Instance();
    save.StartLoadingData();
    save.ForgetLoaded();
    save.lastSaveTimestamp = PlayerSaveData::UtcTicksNow();
    save.loaded_TR = newGameTR_;
    save.loaded_Diamond = newGameDiamond_;
    // The keeper starts in his everyday clothes.
    if (const SkinInventoryManager* skins = SkinInventoryManager::TryGetInstance();
        skins && skins->defaultSkin) {
        ItemDataStatus everyday;
        everyday.SetData(skins->defaultSkin.Get());
        everyday.amount = 1;
        save.loaded_SkinInventory = {everyday};
        save.loaded_EquipedSkinID = skins->defaultSkin->itemID;
    }
    if (const KuburanManager* registry = KuburanManager::TryGetInstance()) {
        save.loaded_skinTokoBunga = SkinIdOf(registry->defaultSkinTokoBunga);
        save.loaded_skinLoket = SkinIdOf(registry->defaultSkinLoket);
        save.loaded_skinGerbang = SkinIdOf(registry->defaultSkinGerbang);
    }
    save.LoadedData();
}

// Gives the document's JSON text as bytes, the form TextOf turns back on loading. It gives nullopt
// when the running game cannot fill the document, and callers must then commit nothing.
std::optional<online::Bytes> GPGS_SaveGame::SerializeGameData() {
    PlayerSaveData document;
    if (!document.PopulateFromGameManager()) return std::nullopt;
    const std::string text = document.ToJson();
    engine::log::Debug("Serialized JSON: {}", text);
    return online::Bytes(text.begin(), text.end());
}

// Chooses the place anew at each save through SavesToCloud. In either place an incomplete document
// stops the save with a notice, so the last good copy is kept.
void GPGS_SaveGame::SaveGame() {
    if (SavesToCloud()) {
        engine::log::Info("Saving the game to the account's saved game {}", SAVE_FILE_NAME);
        std::optional<online::Bytes> bytes = SerializeGameData();
        if (!bytes) {
            engine::log::Error("the saved game could not be filled; nothing is committed");
            Notify("Save failed", NOTIF_TYPE::WARNING);
            return;
        }
        MarkGuest(false);
        CommitToCloud(std::move(*bytes));
        return;
    }
    if (isAuthenticated)
        engine::log::Warn("The account's saved game is not in use here; saving the game on this device.");
    else
        engine::log::Warn("Not authenticated. Cannot save game to cloud.");
    engine::log::Info("Saving game (Editor-only, local file in persistent data path)...");
    PlayerSaveData document;
    if (!document.PopulateFromGameManager()) {
        engine::log::Error(
            "Editor-only saving Populate failed: the document is incomplete; nothing is written");
        Notify("Save failed", NOTIF_TYPE::WARNING);
        return;
    }
    SaveLocally(document.ToJson());
}

void GPGS_SaveGame::SaveLocally(const std::string& text) {
    const std::string path = GetEditorSavePath();
    // Gives back an empty text on success and the reason otherwise. The guest mark below is
    // written only after success, so a failed write does not change it.
    const std::string failure = engine::files::WriteAtomically(path, text);
    if (!failure.empty()) {
        engine::log::Error("Editor-only save failed: {}", failure);
        Notify("Save failed", NOTIF_TYPE::WARNING);
        return;
    }
    engine::log::Info("Editor-only save successful to: {}", path);
    MarkGuest(true);
}

// Call only after SavesToCloud has answered yes, because the client is dereferenced without a
// check. The commit goes on if this component is destroyed meanwhile; only the failure notice is
// then left out.
void GPGS_SaveGame::CommitToCloud(online::Bytes bytes) {
    engine::Ref<GPGS_SaveGame> self(this);
    Commits()->Submit(*Client(), std::move(bytes), [self](online::Status status) {
        if (status != online::Status::Success && self.Get()) Notify("Save failed", NOTIF_TYPE::WARNING);
    });
}

// Stores 1 for progress kept on this device and 0 for progress kept in the account;
// ExpectsSavedGame reads it at the next start. The money is noted only for a guest, so an account
// save leaves the last guest amount in place. Without a preference store nothing happens.
void GPGS_SaveGame::MarkGuest(bool guest) {
    engine::Preferences* store = PreferenceStore::Get();
    if (!store) return;
    store->SetInt("GuestAccount", guest ? 1 : 0);
    if (guest)
        if (const CurrencyManager* money = CurrencyManager::TryGetInstance())
            store->SetInt("GuestAccount_TR", money->tr);
    store->Save();
}

void GPGS_SaveGame::DeleteLocalSaveGame() {
    // While signed in, the local file is left alone.
    if (isAuthenticated) return;
    DeleteLocalFile();
}

bool GPGS_SaveGame::DeleteLocalFile() {
    const std::string path = GetEditorSavePath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        engine::log::Warn("No editor save file found at {} to delete.", path);
        // A file that is simply absent leaves the error clear and counts as deleted. If the check
        // itself failed, the file may still be there, so the answer is false.
        return !error;
    }
    if (std::filesystem::remove(path, error)) {
        engine::log::Info("Editor save file deleted: {}", path);
        return true;
    }
    engine::log::Error("Failed to delete editor save file at {}: {}", path, error.message());
    return false;
}

// The game closes kQuitAfterDeleteSeconds after the account's copy is gone. After a failed
// deletion it keeps running.
void GPGS_SaveGame::DeleteCloudSaveGame() {
    DeleteCloudCopy([self = engine::Ref<GPGS_SaveGame>(this)](bool deleted) {
        if (GPGS_SaveGame* store = self.Get(); store && deleted)
            store->quitting_ = store->After(kQuitAfterDeleteSeconds, [] { engine::World::Current().Quit(); });
    });
}

void GPGS_SaveGame::DeleteCloudCopy(std::function<void(bool deleted)> done) {
    if (!isAuthenticated) {
        engine::log::Warn("The account's saved game can only be deleted while signed in.");
        return;
    }
    online::SavedGameClient* client = Client();
    if (!client) {
        engine::log::Error("The saved-game client is missing; nothing is deleted.");
        done(false);
        return;
    }
    engine::log::Info("Attempting to delete cloud save: {}", SAVE_FILE_NAME);
    // Comes before the deletion's own open, so that a save which is still waiting or opening
    // cannot write the copy anew afterwards.
    Commits()->Drop();
    client->Open(SAVE_FILE_NAME, [client, done](online::Status status, const online::SavedGame& game) {
        if (status != online::Status::Success) {
            engine::log::Error("Failed to open cloud save '{}' for deletion: {}", SAVE_FILE_NAME,
                               Name(status));
            TRNotification::ShowNotification(
                fmt::format("Failed to open cloud save '{}' for deletion: {}", SAVE_FILE_NAME, Name(status)),
                NOTIF_TYPE::ERROR);
            done(false);
            return;
        }
        // Success without an open game means the account holds no copy, which is the wanted state
        // and is reported as deleted.
        if (!game.IsOpen()) {
            engine::log::Warn("Cloud save file '{}' not found. Nothing to delete.", SAVE_FILE_NAME);
            done(true);
            return;
        }
        engine::log::Info("Successfully opened cloud save '{}' for deletion. Proceeding to delete.",
                          game.name);
        TRNotification::ShowNotification(UIText("Proceeding to delete."), NOTIF_TYPE::BASIC);
        client->Delete(game, [done](online::Status deleted) {
            if (deleted != online::Status::Success)
                engine::log::Error("Failed to delete cloud save: {}", Name(deleted));
            done(deleted == online::Status::Success);
        });
    });
}

// Starts moving a guest's progress into an account. The subscription is made before ManualAuth is
// called, so an answer given during that call is heard too.
void GPGS_SaveGame::BindGuestToGoogle_StrictNoExistingCloud() {
    if (GPGS_Auth::isAuthenticated.Get()) {
        Notify("Already Bind to Google", NOTIF_TYPE::WARNING);
        return;
    }
    // Replacing the subscription keeps it to exactly one.
    bindAnswer_ =
        GPGS_Auth::OnAuthFinishedBind.Subscribe([this](bool success) { HandleAuthThenStrictBind(success); });
    GPGS_Auth::Instance().ManualAuth(true);
}

void GPGS_SaveGame::HandleAuthThenStrictBind(bool success) {
    // One answer per request.
    bindAnswer_ = {};
    if (success)
        Run(Co_StrictBind_NoOverwrite());
    else
        Notify("Google sign-in failed", NOTIF_TYPE::ERROR);
}

// Opens the account's copy, reads it, and commits this device's progress only if the copy is
// empty. The steps run in nested callbacks while the routine waits on the shared attempt, so each
// branch must set done, or the wait would not end.
engine::Routine GPGS_SaveGame::Co_StrictBind_NoOverwrite() {
    auto attempt = std::make_shared<BindAttempt>();
    online::SavedGameClient* client = Client();
    if (!client) {
        Notify("Saved Game client unavailable", NOTIF_TYPE::ERROR);
        co_return;
    }
    engine::Ref<GPGS_SaveGame> self(this);
    client->Open(SAVE_FILE_NAME, [attempt, client, self](online::Status opened,
                                                         const online::SavedGame& game) {
        if (opened != online::Status::Success) {
            attempt->failReason = "Open failed: " + Name(opened);
            attempt->done = true;
            return;
        }
        client->Read(game, [attempt, client, self, game](online::Status read, const online::Bytes& held) {
            if (read != online::Status::Success) {
                attempt->failReason = "Read cloud failed: " + Name(read);
                attempt->done = true;
                return;
            }
            // Only done is set here, without failReason: the player has already been told of the
            // rejection, and the end of the routine must not add a second notice.
            if (!held.empty()) {
                engine::log::Warn("[Bind] Cloud already has data. Binding rejected (strict).");
                Notify("Binding rejected", NOTIF_TYPE::ERROR);
                attempt->done = true;
                return;
            }
            GPGS_SaveGame* store = self.Get();
            // The progress is collected only now, after the account proved empty, so it is the
            // state at the time of the upload. A component that is gone and a document that cannot
            // be filled end the same way.
            std::optional<online::Bytes> bytes = store ? store->SerializeGameData() : std::nullopt;
            if (!bytes) {
                attempt->failReason = "the progress could not be filled";
                attempt->done = true;
                return;
            }
            online::SavedGameUpdate update;
            update.description = fmt::format("Bind guest \u2192 account (strict, first upload) \u2022 {} UTC",
                                             Stamp(std::time(nullptr), true));
            client->Commit(
                game, std::move(*bytes), update,
                [attempt, self](online::Status committed, const online::SavedGame&) {
                    if (committed != online::Status::Success) {
                        attempt->failReason = "Commit failed: " + Name(committed);
                        attempt->done = true;
                        return;
                    }
                    engine::log::Info("[Bind] Strict bind succeeded. Cloud now contains local save.");
                    Notify("Binding succeeded", NOTIF_TYPE::BASIC);
                    if (GPGS_Auth* auth = GPGS_Auth::TryGetInstance())
                        auth->SetAuthStatus(true);
                    else
                        GPGS_Auth::isAuthenticated.Set(true);
                    if (GPGS_SaveGame* bound = self.Get()) {
                        bound->isAuthenticated = true;
                        // The account now holds this game's progress, so from here on SaveGame may
                        // write to it without a new load.
                        bound->cloudReadable_ = true;
                    }
                    attempt->done = true;
                });
        });
    });
    // The frame holds `attempt`; the condition sees it through a plain pointer.
    const BindAttempt* polled = attempt.get();
    co_await engine::Until{[polled] { return polled->done; }};
    // Set only by the failing branches. After a success or a rejection it is empty and nothing
    // more is shown.
    if (attempt->failReason) {
        engine::log::Warn("[Bind] {}", *attempt->failReason);
        Notify("Binding failed", NOTIF_TYPE::ERROR);
    }
}

}  // namespace TamrokCode
