#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode {

/// A sign-out button's action. Signing out is not offered, so no screen shows it.
class SignOutAccount : public engine::Component {
public:
    static void Describe(engine::Schema<SignOutAccount>& schema);

    /// Passes the request to the sign-in component, where it has no effect.
    void SignOut();
};

}  // namespace TamrokCode
