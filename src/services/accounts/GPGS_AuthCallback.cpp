/*
 * Passes each ordinary sign-in result on as one of two scene events while the component is
 * enabled; results of binding sign-ins go to OnAuthFinishedBind and do not arrive here.
 * TriggerAuth starts a manual attempt, whose result comes back through the same subscription.
 */
#include "services/accounts/GPGS_AuthCallback.h"

#include "engine/scene/Schema.h"
#include "services/accounts/GPGS_Auth.h"

namespace TamrokCode {

void GPGS_AuthCallback::Describe(engine::Schema<GPGS_AuthCallback>& schema) {
    schema.Event("OnAuthSuccess", &GPGS_AuthCallback::OnAuthSuccess)
        .Event("OnAuthFailed", &GPGS_AuthCallback::OnAuthFailed)
        .Operation("TriggerAuth", &GPGS_AuthCallback::TriggerAuth);
}

void GPGS_AuthCallback::OnEnable() {
    authFinished_ =
        GPGS_Auth::OnAuthFinished.Subscribe([this](bool success) { HandleAuthFinished(success); });
}

void GPGS_AuthCallback::OnDisable() {
    authFinished_.Reset();
}

void GPGS_AuthCallback::TriggerAuth() {
    GPGS_Auth::Instance().ManualAuth(false);
}

void GPGS_AuthCallback::HandleAuthFinished(bool success) {
    if (success)
        OnAuthSuccess.Raise();
    else
        OnAuthFailed.Raise();
}

}  // namespace TamrokCode
