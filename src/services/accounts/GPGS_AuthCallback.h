#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {

/// Turns the results of ordinary sign-ins into scene events, and offers a sign-in button's action.
class GPGS_AuthCallback : public engine::Component {
public:
    static void Describe(engine::Schema<GPGS_AuthCallback>& schema);
    void OnEnable() override;
    void OnDisable() override;

    /// A manual sign-in on the sign-in component, also when already signed in.
    void TriggerAuth();

    engine::EventSlot<> OnAuthSuccess;
    engine::EventSlot<> OnAuthFailed;

private:
    void HandleAuthFinished(bool success);

    engine::Subscription authFinished_;
};

}  // namespace TamrokCode
