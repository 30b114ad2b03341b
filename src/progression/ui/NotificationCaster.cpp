/*
 * Turns a message and kind set in the scene into a notification on request.
 */
#include "progression/ui/NotificationCaster.h"

#include "foundation/core/LocalizedText.h"

namespace TamrokCode {

void NotificationCaster::Describe(engine::Schema<NotificationCaster>& schema) {
    schema.Field("message", &NotificationCaster::message)
        .Field("notifType", &NotificationCaster::notifType)
        .Operation("CastNotification", &NotificationCaster::CastNotification);
}

void NotificationCaster::CastNotification() {
    // The text is built at each call, so it follows the language selected at that moment.
    TRNotification::ShowNotification(LocalizedText(message, message.key), notifType);
}

}  // namespace TamrokCode
