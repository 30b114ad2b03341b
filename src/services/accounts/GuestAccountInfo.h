#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {

/// The guest notice: whether this device holds a guest's saved game, and the money it had.
class GuestAccountInfo : public engine::Component {
public:
    static void Describe(engine::Schema<GuestAccountInfo>& schema);
    void OnStart() override;

    /// Raises OnGuestAccountInfoUpdate with the notice; again whenever the language changes.
    void UpdateInfo();
    /// The notice as UpdateInfo gives it.
    static std::string InfoText();

    engine::EventSlot<std::string> OnGuestAccountInfoUpdate;

private:
    engine::Subscription textChanged_;
};

}  // namespace TamrokCode
