#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/online/GamesService.h"
#include "engine/scene/Routine.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/core/WorldLocal.h"

namespace TamrokCode {

/// Signs the player in to the games service and tells the game whether it is signed in: a silent
/// sign-in shortly after the first run, manual sign-ins for buttons and for binding a guest's progress.
/// Lives across scene loads. A manual sign-in asks the player to confirm with a yes/no question. Once
/// the game counts as signed in, this data folder keeps the account for its next silent sign-ins; a
/// binding's sign-in is kept only when the bind confirms it, so a refused bind leaves a guest a guest.
class GPGS_Auth : public TRSingletonDontDestroyOnLoad<GPGS_Auth> {
public:
    static void Describe(engine::Schema<GPGS_Auth>& schema);
    void OnStart() override;
    void OnDestroy() override;

    /// Whether the player counts as signed in, for the whole game; starts false in every world.
    static inline WorldLocal<bool> isAuthenticated{false};
    /// The result of an ordinary sign-in attempt (true: signed in).
    static inline engine::Event<bool> OnAuthFinished;
    /// The result of a sign-in made for binding, and the binding's final confirmation.
    static inline engine::Event<bool> OnAuthFinishedBind;
    /// A sign-in attempt has begun.
    static inline engine::Event<> OnAuthStarted;

    /// A sign-in with no question to the player; nothing while an attempt is under way.
    void TrySilentAuth();
    /// A sign-in that asks the player; `binding` routes the result to OnAuthFinishedBind, also of an
    /// attempt already under way. A manual attempt that fails falls back to a silent one.
    void ManualAuth(bool binding);
    void RetryAuth() { ManualAuth(false); }
    /// Sets isAuthenticated and raises OnAuthFinishedBind with it; the bind confirms with true.
    void SetAuthStatus(bool isAuth);
    /// False also signs the game out (isAuthenticated false, OnAuthFinished(false)).
    void Activate(bool isActivate);
    /// Puts the sign-in question in place on the games service, once.
    void InitializeIfNeeded();
    /// Signing out is not offered: the account stays signed in.
    void SignOut();

    bool AuthInProgress() const { return _authInProgress; }
    engine::online::Status LastStatus() const { return lastStatus; }
    /// The signed-in account's name; "" when not signed in.
    std::string AccountName() const;

    bool isActive = true;
    bool trySilentOnStart = true;
    /// Seconds after the first run before the silent sign-in.
    float initialSilentDelay = 0.2f;

private:
    void Request(engine::online::SignInMode mode);
    void ProcessAuthentication(engine::online::Status status);
    void KeepSignedIn();
    /// Asks the player whether to sign in to `account`; closing the question counts as no.
    void Confirm(const std::string& account, std::function<void(bool)> answer);
    bool IsAuthenticatedNow() const { return isAuthenticated.Get(); }
    std::string LastStatusName() const;

    engine::online::Status lastStatus = engine::online::Status::InternalError;
    bool _initialized = false;
    bool _authInProgress = false;
    bool flagBinding = false;
    engine::Task silentStart_;
    engine::Task answerLater_;
    engine::Subscription questionClosed_;
    engine::Subscription accountSource_;
};

}  // namespace TamrokCode
