/*
 * Forwards a scene operation to the shared GPGS_Auth, whose SignOut writes a log line and leaves
 * isAuthenticated untouched.
 */
#include "services/accounts/SignOutAccount.h"

#include "engine/scene/Schema.h"
#include "services/accounts/GPGS_Auth.h"

namespace TamrokCode {

void SignOutAccount::Describe(engine::Schema<SignOutAccount>& schema) {
    schema.Operation("SignOut", &SignOutAccount::SignOut);
}

void SignOutAccount::SignOut() {
    GPGS_Auth::Instance().SignOut();
}

}  // namespace TamrokCode
