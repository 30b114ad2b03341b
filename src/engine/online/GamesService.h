#pragma once
// The games service: accounts and the saved games kept for the signed-in account. Every request is
// answered on a later frame: it is queued, carried out when it falls due and its callback runs from
// Pump, which whoever runs the world calls once a frame (the engine does, before the world's frame).
// Callbacks run even when the one who asked has gone since: capture weak handles.
//
// Tests inject delay and failure for each step (Inject); the same injection serves every
// implementation, since it sits in this base and not in the storage behind it.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::online {

/// The outcome of a request. Only Success is a success.
enum class Status {
    Success,
    /// The player declined the sign-in, or nobody was there to ask.
    Canceled,
    /// A silent sign-in found no account remembered for this data folder.
    SignInRequired,
    /// A saved-game request while no account is signed in.
    NotSignedIn,
    /// A request the service cannot take: an empty name, a saved game not opened by this service.
    BadInput,
    /// No answer in time (only ever injected: the local service answers or fails).
    Timeout,
    /// The storage failed (a damaged or unwritable services file, a lock held too long).
    InternalError,
};
/// "Success", "Canceled", ... for logs and notices.
std::string_view StatusName(Status status);

enum class SignInMode {
    /// No question to the player: succeeds only for the account this data folder keeps signed in.
    Silent,
    /// Asks the player to confirm, then signs in to the configured account for this run.
    Manual,
};

/// The steps a test can slow down or make fail.
enum class Step { SilentSignIn, ManualSignIn, Open, Read, Commit, Delete };

/// A saved game as the service describes it. A default one is not open.
struct SavedGame {
    std::string name;
    std::string account;
    std::string description;
    /// Played time the last commit reported, in milliseconds.
    int64_t playedTimeMs = 0;
    /// Unix time of the last commit in milliseconds; 0 when it has never been committed.
    int64_t lastModifiedMs = 0;
    /// Bytes held now.
    size_t size = 0;

    bool IsOpen() const { return !name.empty() && !account.empty(); }
};

/// What a commit changes besides the data; an absent value keeps what the saved game holds.
struct SavedGameUpdate {
    std::optional<std::string> description;
    std::optional<int64_t> playedTimeMs;
};

using Bytes = std::vector<std::uint8_t>;

/// A fault for the calls of one step.
struct Fault {
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    static constexpr int kEveryCall = -1;

    /// Seconds of unscaled time added before the answer; kNever holds it for good.
    double delay = 0;
    /// Anything but Success fails the step with this status.
    Status status = Status::Success;
    /// A failing step is still carried out (the answer is lost, not the work).
    bool carriedOut = false;
    /// How many of the following calls of the step it affects; 0 clears the step's fault.
    int times = kEveryCall;
};

class AnswerQueue;
class GamesService;

/// The saved games of the signed-in account. Reached through GamesService::SavedGames while signed in.
class SavedGameClient {
public:
    using OpenDone = std::function<void(Status, const SavedGame&)>;
    using ReadDone = std::function<void(Status, const Bytes&)>;
    using CommitDone = std::function<void(Status, const SavedGame&)>;
    using DeleteDone = std::function<void(Status)>;

    explicit SavedGameClient(GamesService& service) : service_(service) {}

    /// Opens the saved game `name`, creating it empty on its first open.
    void Open(std::string name, OpenDone done);
    /// The bytes held; an empty saved game reads as no bytes with Success.
    void Read(const SavedGame& game, ReadDone done);
    /// Replaces the bytes whole and applies `update`; the answer carries the saved game as it now is.
    void Commit(const SavedGame& game, Bytes data, SavedGameUpdate update, CommitDone done);
    /// Removes the saved game; the next open finds it empty.
    void Delete(const SavedGame& game, DeleteDone done);

private:
    GamesService& service_;
};

/// The service's interface. An implementation supplies the Do… operations, which act at once; this
/// base queues their answers, applies injected faults and delivers the answers from Pump.
class GamesService {
public:
    using SignInDone = std::function<void(Status)>;
    /// Asks the player whether to sign in to `account`; `answer` must be called once, later or at once.
    using Confirmation = std::function<void(const std::string& account, std::function<void(bool)> answer)>;

    GamesService();
    virtual ~GamesService();
    GamesService(const GamesService&) = delete;
    GamesService& operator=(const GamesService&) = delete;

    /// The service the game talks to: the one installed last, or null.
    static GamesService* Current();
    /// Makes `service` current (null uninstalls); a service uninstalls itself when destroyed.
    static void SetCurrent(GamesService* service);

    /// Signs in. Silent answers Success or SignInRequired. Manual puts the confirmation at once and
    /// answers Canceled when the player declines or no confirmation is installed; the fault injected
    /// for ManualSignIn applies to what follows a yes. A failed sign-in leaves the account as it was.
    void SignIn(SignInMode mode, SignInDone done);
    bool IsSignedIn() const { return !account_.empty(); }
    /// Keeps the signed-in account for this data folder, so that its silent sign-ins succeed from now on.
    /// Done at once, with no answer; false, with a log line, when it could not be kept or no one is signed
    /// in.
    bool KeepSignedIn();
    /// The signed-in account's name; "" when signed out.
    const std::string& AccountName() const { return account_; }
    /// The saved-game client while signed in; null when signed out or when a test took it away.
    SavedGameClient* SavedGames();
    void SetConfirmation(Confirmation confirmation) { confirmation_ = std::move(confirmation); }
    bool HasConfirmation() const { return static_cast<bool>(confirmation_); }

    /// Advances the service's clock by `dt` seconds and delivers every answer that is due: the earliest
    /// due first, and in the order asked among those due together. An answer is never delivered in the
    /// pump during which it was asked for.
    void Pump(double dt);
    /// Requests asked for and not yet answered.
    size_t Pending() const;
    /// Before the game closes: delivers every answer still to come, waiting out their delays, over up to
    /// `rounds` pumps, since an answer may ask again (a saved game opened, then committed). Answers held
    /// for good stay held.
    void Settle(int rounds = 8);

    /// Delay or failure for the next calls of `step`; replaces the fault set for it before.
    void Inject(Step step, Fault fault);
    void ClearFaults();
    /// A test's way to have the service sign in but give no saved-game client.
    void SetClientAvailable(bool available) { clientAvailable_ = available; }

protected:
    struct SignInResult {
        Status status = Status::InternalError;
        std::string account;
    };
    struct OpenResult {
        Status status = Status::InternalError;
        SavedGame game;
    };
    struct ReadResult {
        Status status = Status::InternalError;
        Bytes data;
    };

    /// Silent: the account kept for this place, if any.
    virtual SignInResult DoSilentSignIn() = 0;
    /// The account a manual sign-in would sign in to, before the player is asked.
    virtual std::string ManualAccount() const = 0;
    /// Signs in to `account` after the player confirmed.
    virtual SignInResult DoManualSignIn(const std::string& account) = 0;
    /// Keeps `account` for this place's silent sign-ins.
    virtual bool DoKeepSignedIn(const std::string& account) = 0;
    virtual OpenResult DoOpen(const std::string& account, const std::string& name) = 0;
    virtual ReadResult DoRead(const SavedGame& game) = 0;
    virtual OpenResult DoCommit(const SavedGame& game, const Bytes& data, const SavedGameUpdate& update) = 0;
    virtual Status DoDelete(const SavedGame& game) = 0;

private:
    friend class SavedGameClient;

    /// Carries out a step and gives back the call of its callback with the outcome.
    using Work = std::function<std::function<void()>()>;

    /// Queues `work` under the fault injected for `step`; an injected failure calls `fail` with its
    /// status instead of the callback.
    void Schedule(Step step, Work work, std::function<void(Status)> fail);
    /// Answers `done` with Canceled on a later frame.
    void Cancel(const SignInDone& done);
    /// Why a request on `game` cannot be carried out; Success when it can.
    Status Refusal(const SavedGame& game) const;

    std::string account_;
    Confirmation confirmation_;
    SavedGameClient client_;
    bool clientAvailable_ = true;
    std::unique_ptr<AnswerQueue> answers_;
    std::shared_ptr<bool> alive_;
};

/// The operating system's name for the user running the game; "player" when it has none.
std::string LoginName();

}  // namespace engine::online
