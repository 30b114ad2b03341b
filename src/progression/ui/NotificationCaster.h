#pragma once

#include "engine/text/LocalizedString.h"
#include "foundation/core/feedback/NotificationManager.h"

namespace TamrokCode {

/// Shows one notification when the scene asks (a control, a trigger, a timer).
class NotificationCaster : public engine::Component {
public:
    static void Describe(engine::Schema<NotificationCaster>& schema);

    /// Shows `message` in the selected language as a notification of kind `notifType`.
    void CastNotification();

    engine::text::LocalizedString message;
    NOTIF_TYPE notifType = NOTIF_TYPE::WARNING;
};

}  // namespace TamrokCode
