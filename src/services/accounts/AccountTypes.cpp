/*
 * Ties the account component classes to string names in the engine's shared type registry. Each
 * name is a literal separate from its class, so renaming a class leaves the registered name as it
 * was until the string is edited too.
 */
#include "services/accounts/AccountTypes.h"

#include "engine/scene/Schema.h"
#include "services/accounts/AccountLinker.h"
#include "services/accounts/GPGS_Auth.h"
#include "services/accounts/GPGS_AuthCallback.h"
#include "services/accounts/GuestAccountInfo.h"
#include "services/accounts/SignOutAccount.h"
#include "services/accounts/UIAccountStatus.h"

namespace TamrokCode {

void RegisterAccountTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Register<GPGS_Auth>("GPGS_Auth");
    registry.Register<GPGS_AuthCallback>("GPGS_AuthCallback");
    registry.Register<SignOutAccount>("SignOutAccount");
    registry.Register<GuestAccountInfo>("GuestAccountInfo");
    registry.Register<AccountLinker>("AccountLinker");
    registry.Register<UIAccountStatus>("UIAccountStatus");
}

}  // namespace TamrokCode
