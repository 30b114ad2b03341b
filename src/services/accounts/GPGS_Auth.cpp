/*
 * Runs sign-in attempts one at a time and publishes their outcome through static events and the
 * isAuthenticated flag. TrySilentAuth and ManualAuth mark the attempt as under way and raise
 * OnAuthStarted, Request talks to the games service, and ProcessAuthentication ends the attempt.
 * An ordinary result sets the flag at once; a binding result is announced while the flag waits for
 * SetAuthStatus. Where the flag changes, it does so before texts are refreshed and events raised,
 * so listeners and the "account" text source see the new state.
 */
#include "services/accounts/GPGS_Auth.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "engine/text/Localization.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/ui/PanelsManager.h"

namespace TamrokCode {

namespace online = engine::online;

void GPGS_Auth::Describe(engine::Schema<GPGS_Auth>& schema) {
    schema.Field("isActive", &GPGS_Auth::isActive)
        .Field("trySilentOnStart", &GPGS_Auth::trySilentOnStart)
        .Field("initialSilentDelay", &GPGS_Auth::initialSilentDelay)
        .Property("isAuthenticated", &GPGS_Auth::IsAuthenticatedNow)
        .Property("AuthInProgress", &GPGS_Auth::AuthInProgress)
        .Property("LastStatus", &GPGS_Auth::LastStatusName)
        .Property("AccountName", &GPGS_Auth::AccountName)
        .Operation("TrySilentAuth", &GPGS_Auth::TrySilentAuth)
        .Operation("ManualAuth", &GPGS_Auth::ManualAuth)
        .Operation("RetryAuth", &GPGS_Auth::RetryAuth)
        .Operation("SetAuthStatus", &GPGS_Auth::SetAuthStatus)
        .Operation("Activate", &GPGS_Auth::Activate)
        .Operation("SignOut", &GPGS_Auth::SignOut);
}

void GPGS_Auth::OnStart() {
    // The copy that came with a reloaded scene is on its way out.
    if (TryGetInstance() != this) return;
    InitializeIfNeeded();
    if (trySilentOnStart) silentStart_ = After(initialSilentDelay, [this] { TrySilentAuth(); });
}

void GPGS_Auth::OnDestroy() {
    // A duplicate that left OnStart early has not set _initialized there, so its removal does not
    // take the confirmation handler away from the surviving instance.
    if (_initialized)
        if (online::GamesService* service = online::GamesService::Current())
            service->SetConfirmation(nullptr);
    TRSingletonDontDestroyOnLoad<GPGS_Auth>::OnDestroy();
}

void GPGS_Auth::InitializeIfNeeded() {
    if (_initialized) return;
    _initialized = true;
    if (online::GamesService* service = online::GamesService::Current()) {
        // The handler stays with the service and may be called after this component has gone; it
        // then answers no, so the question is not left unanswered.
        engine::Ref<GPGS_Auth> self(this);
        service->SetConfirmation([self](const std::string& account, std::function<void(bool)> answer) {
            if (GPGS_Auth* auth = self.Get())
                auth->Confirm(account, std::move(answer));
            else
                answer(false);
        });
    }
    accountSource_ = engine::text::Localization::Get().AddSource(
        "account",
        [self = engine::Ref<GPGS_Auth>(this)](std::string_view selector) -> std::optional<std::string> {
            GPGS_Auth* auth = self.Get();
            // Other selectors give nullopt, which differs from the empty name returned while not
            // signed in.
            if (!auth || selector != "name") return std::nullopt;
            return auth->AccountName();
        });
}

void GPGS_Auth::TrySilentAuth() {
    if (_authInProgress) return;
    InitializeIfNeeded();
    _authInProgress = true;
    OnAuthStarted.Raise();
    Request(online::SignInMode::Silent);
}

void GPGS_Auth::ManualAuth(bool binding) {
    // Stored ahead of the check below, so a bind requested during a silent attempt takes over that
    // attempt's result; the last call before the result decides the route.
    flagBinding = binding;
    if (_authInProgress) return;
    InitializeIfNeeded();
    _authInProgress = true;
    OnAuthStarted.Raise();
    Request(online::SignInMode::Manual);
}

void GPGS_Auth::Request(online::SignInMode mode) {
    online::GamesService* service = online::GamesService::Current();
    if (!service) {
        engine::log::Warn("[GPGS_Auth] no games service: the sign-in cannot be made");
        // Answered through a task rather than directly, so the result does not arrive inside the
        // call that started the attempt.
        answerLater_ = After(0, [this] { ProcessAuthentication(online::Status::InternalError); });
        return;
    }
    engine::Ref<GPGS_Auth> self(this);
    service->SignIn(mode, [self, mode](online::Status status) {
        GPGS_Auth* auth = self.Get();
        if (!auth) return;
        // The second request is silent, so its failure falls through to ProcessAuthentication: one
        // manual call makes two requests at most, and _authInProgress stays true across both.
        if (mode == online::SignInMode::Manual && status != online::Status::Success) {
            auth->Request(online::SignInMode::Silent);
            return;
        }
        auth->ProcessAuthentication(status);
    });
}

void GPGS_Auth::ProcessAuthentication(online::Status status) {
    // Cleared before any event is raised, so a listener can start a new attempt from its handler.
    _authInProgress = false;
    lastStatus = status;
    bool success = status == online::Status::Success;
    // Read and reset in one step, so the next attempt counts as ordinary unless ManualAuth asks
    // for a binding again.
    bool binding = std::exchange(flagBinding, false);
    if (!success) engine::log::Warn("[GPGS_Auth] Auth Failed: {}", online::StatusName(status));
    if (binding) {
        // The bind decides whether the game counts as signed in, through SetAuthStatus.
        OnAuthFinishedBind.Raise(success);
    } else {
        isAuthenticated.Set(success);
        if (success) KeepSignedIn();
        engine::text::Localization::Get().Refresh();
        OnAuthFinished.Raise(success);
    }
}

void GPGS_Auth::KeepSignedIn() {
    if (online::GamesService* service = online::GamesService::Current()) service->KeepSignedIn();
}

// Settles a binding: listeners of OnAuthFinishedBind may already have had the sign-in's own
// result, and are called again here once isAuthenticated is set.
void GPGS_Auth::SetAuthStatus(bool isAuth) {
    isAuthenticated.Set(isAuth);
    if (isAuth) KeepSignedIn();
    engine::text::Localization::Get().Refresh();
    OnAuthFinishedBind.Raise(isAuth);
}

void GPGS_Auth::Activate(bool isActivate) {
    isActive = isActivate;
    if (isActivate) return;
    isAuthenticated.Set(false);
    engine::text::Localization::Get().Refresh();
    OnAuthFinished.Raise(false);
}

void GPGS_Auth::SignOut() {
    engine::log::Info("[GPGS_Auth] signing out is not offered; the account stays signed in");
}

std::string GPGS_Auth::AccountName() const {
    online::GamesService* service = online::GamesService::Current();
    return isAuthenticated.Get() && service ? service->AccountName() : std::string();
}

std::string GPGS_Auth::LastStatusName() const {
    return std::string(online::StatusName(lastStatus));
}

void GPGS_Auth::Confirm(const std::string& account, std::function<void(bool)> answer) {
    // Shared by the answer and the closing of the question, and emptied before the call, so the
    // first reply wins: a yes followed by the panel closing gives true once, and the later false
    // finds nothing to call.
    auto once = std::make_shared<std::function<void(bool)>>(std::move(answer));
    auto reply = [once](bool yes) {
        if (auto callback = std::exchange(*once, nullptr)) callback(yes);
    };
    PanelsManager* panels = PanelsManager::TryGetInstance();
    PopUp_ConfirmationYesNo* question =
        panels ? panels->OpenPanelConfirmationYesNo(
                     UIText("account.signIn.title"),
                     engine::text::Localization::Get().Format("UI", "account.signIn.detail",
                                                              engine::text::FormatArgs::Of(account)),
                     reply)
               : nullptr;
    if (!question) {
        engine::log::Warn("[GPGS_Auth] no question could be put: the sign-in is declined");
        reply(false);
        return;
    }
    questionClosed_ = question->OnClosed.Subscribe([reply] { reply(false); });
}

}  // namespace TamrokCode
