#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/UiLabel.h"

namespace TamrokCode {

/// Shows whether the game counts as signed in: raises one of its two events when enabled and after
/// every sign-in result or bind confirmation, so a view can switch between its guest and signed-in looks,
/// and keeps `textAccount` showing `signedInText`, whose {account.name} is the signed-in account.
class UIAccountStatus : public engine::Component {
public:
    static void Describe(engine::Schema<UIAccountStatus>& schema);
    void OnEnable() override;
    void OnDisable() override;

    /// Raises OnSignedIn or OnGuest for the state as it is now.
    void Refresh();

    engine::Ref<engine::ui::UiLabel> textAccount;
    engine::text::LocalizedString signedInText;
    engine::EventSlot<> OnSignedIn;
    engine::EventSlot<> OnGuest;

private:
    engine::Subscriptions subscriptions_;
    engine::Subscription accountText_;
};

}  // namespace TamrokCode
