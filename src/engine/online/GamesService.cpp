/*
 * Puts sign-in and saved-game requests on an AnswerQueue and hands the storage work to the virtual
 * Do operations. A request is packed as work that checks its preconditions, calls its Do operation
 * and returns a closure holding the outcome for the callback. An injected failure reaches the
 * callback through a separate path. The signed-in account is the state these parts share: sign-in
 * sets it, and saved-game requests are checked against it when they are carried out.
 */
#include "engine/online/GamesService.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/online/AnswerQueue.h"

namespace engine::online {

namespace {
GamesService* g_current = nullptr;
}  // namespace

std::string_view StatusName(Status status) {
    switch (status) {
        case Status::Success:
            return "Success";
        case Status::Canceled:
            return "Canceled";
        case Status::SignInRequired:
            return "SignInRequired";
        case Status::NotSignedIn:
            return "NotSignedIn";
        case Status::BadInput:
            return "BadInput";
        case Status::Timeout:
            return "Timeout";
        case Status::InternalError:
            return "InternalError";
    }
    return "InternalError";
}

std::string LoginName() {
    // The entry belongs to the C library and may be overwritten by a later lookup, so the name is
    // returned as a copy. A missing or empty name falls through to the environment.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name && *entry->pw_name)
        return entry->pw_name;
    for (const char* variable : {"USER", "LOGNAME"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "player";
}

void SavedGameClient::Open(std::string name, OpenDone done) {
    GamesService& service = service_;
    service.Schedule(
        Step::Open,
        [&service, name = std::move(name), done]() -> std::function<void()> {
            GamesService::OpenResult result;
            // These checks run when the request falls due. An Open asked right after a silent
            // SignIn, with no faults, therefore succeeds if the sign-in does: both are delivered
            // in the next pump, sign-in first, and account_ is set by then. An empty name is
            // BadInput even when signed out.
            if (name.empty())
                result.status = Status::BadInput;
            else if (!service.IsSignedIn())
                result.status = Status::NotSignedIn;
            else
                result = service.DoOpen(service.account_, name);
            return [done, result] { done(result.status, result.game); };
        },
        [done](Status status) { done(status, SavedGame{}); });
}

void SavedGameClient::Read(const SavedGame& game, ReadDone done) {
    GamesService& service = service_;
    service.Schedule(
        Step::Read,
        [&service, game, done]() -> std::function<void()> {
            GamesService::ReadResult result;
            // The account is compared at delivery, so a game opened under one account is refused
            // if another has signed in meanwhile.
            if (Status refused = service.Refusal(game); refused != Status::Success)
                result.status = refused;
            else
                result = service.DoRead(game);
            return [done, result = std::move(result)] { done(result.status, result.data); };
        },
        [done](Status status) { done(status, Bytes{}); });
}

void SavedGameClient::Commit(const SavedGame& game, Bytes data, SavedGameUpdate update, CommitDone done) {
    GamesService& service = service_;
    service.Schedule(
        Step::Commit,
        [&service, game, data = std::move(data), update = std::move(update),
         done]() -> std::function<void()> {
            GamesService::OpenResult result;
            if (Status refused = service.Refusal(game); refused != Status::Success)
                result.status = refused;
            else
                result = service.DoCommit(game, data, update);
            // On failure the callback gets back the saved game it passed in, whatever the result
            // held, so it can still name the game or retry with it. The injected-failure path
            // below does the same.
            if (result.status != Status::Success) result.game = game;
            return [done, result] { done(result.status, result.game); };
        },
        [done, game](Status status) { done(status, game); });
}

void SavedGameClient::Delete(const SavedGame& game, DeleteDone done) {
    GamesService& service = service_;
    service.Schedule(
        Step::Delete,
        [&service, game, done]() -> std::function<void()> {
            Status status = service.Refusal(game);
            if (status == Status::Success) status = service.DoDelete(game);
            return [done, status] { done(status); };
        },
        done);
}

GamesService::GamesService()
    : client_(*this), answers_(std::make_unique<AnswerQueue>()), alive_(std::make_shared<bool>(true)) {}

GamesService::~GamesService() {
    // Only the installed service clears the pointer; destroying an older one leaves its
    // replacement current.
    if (g_current == this) g_current = nullptr;
}

GamesService* GamesService::Current() {
    return g_current;
}

void GamesService::SetCurrent(GamesService* service) {
    g_current = service;
}

void GamesService::SignIn(SignInMode mode, SignInDone done) {
    // Shared by both modes: checks the result, stores the account and wraps the callback. It
    // captures this, which holds because the queue running it is owned by this service.
    auto finish = [this, done](SignInResult result) -> std::function<void()> {
        // A sign-in names its account; storage that names none is damaged, not signed in.
        if (result.status == Status::Success && result.account.empty()) {
            log::Error("games service: a sign-in succeeded without naming an account");
            result.status = Status::InternalError;
        }
        // Set before the callback runs, so done already sees IsSignedIn and can ask for
        // SavedGames. A failure leaves the earlier account in place.
        if (result.status == Status::Success) account_ = result.account;
        return [done, status = result.status] { done(status); };
    };
    if (mode == SignInMode::Silent) {
        Schedule(
            Step::SilentSignIn, [this, finish] { return finish(DoSilentSignIn()); }, done);
        return;
    }
    if (!confirmation_) {
        Cancel(done);
        return;
    }
    // The question is put at once; the service's own part (and its injected fault) follows the answer.
    std::weak_ptr<bool> alive = alive_;
    // Held by shared pointer because std::function may copy the lambda, and all copies must see
    // the same flag.
    auto answered = std::make_shared<bool>(false);
    std::string account = ManualAccount();
    // The account is captured with the question, so a yes signs in to the name the player was
    // shown even if ManualAccount would give another by then.
    confirmation_(account, [this, alive, answered, account, finish, done](bool yes) {
        // The weak handle expires with the service, so it must be tested before anything reaches
        // through this. A second answer is ignored, which keeps done from being called twice.
        if (alive.expired() || *answered) return;
        *answered = true;
        if (!yes) {
            Cancel(done);
            return;
        }
        Schedule(
            Step::ManualSignIn, [this, account, finish] { return finish(DoManualSignIn(account)); }, done);
    });
}

bool GamesService::KeepSignedIn() {
    if (!IsSignedIn()) {
        log::Warn("games service: no account is signed in to keep");
        return false;
    }
    return DoKeepSignedIn(account_);
}

SavedGameClient* GamesService::SavedGames() {
    // The client is a member, so the pointer is the same after a new sign-in; a caller that keeps
    // it while signed out gets refusals from the requests themselves.
    return IsSignedIn() && clientAvailable_ ? &client_ : nullptr;
}

void GamesService::Inject(Step step, Fault fault) {
    answers_->Inject(static_cast<int>(step), fault);
}

void GamesService::ClearFaults() {
    answers_->ClearFaults();
    // Also gives back the client taken away by SetClientAvailable, so one call undoes both kinds
    // of test setup.
    clientAvailable_ = true;
}

Status GamesService::Refusal(const SavedGame& game) const {
    // Must come first: a default saved game has an empty account, which would equal account_ when
    // nobody is signed in and pass the next check. With an open game, being signed out always
    // gives a mismatch.
    if (!game.IsOpen()) return Status::BadInput;
    if (game.account != account_) return Status::NotSignedIn;
    return Status::Success;
}

void GamesService::Schedule(Step step, Work work, std::function<void(Status)> fail) {
    answers_->Schedule(static_cast<int>(step), std::move(work), std::move(fail));
}

void GamesService::Cancel(const SignInDone& done) {
    // Posted rather than scheduled, so a declined question neither suffers nor uses up a fault
    // injected for ManualSignIn.
    answers_->Post([done] { done(Status::Canceled); });
}

void GamesService::Pump(double dt) {
    answers_->Pump(dt);
}

size_t GamesService::Pending() const {
    return answers_->Pending();
}

void GamesService::Settle(int rounds) {
    answers_->Settle(rounds);
}

}  // namespace engine::online
