#pragma once
// On-screen notifications of three kinds, each with its own queue: at most one of each kind is shown at
// a time, the next waits for it to close, and a message already waiting is not queued twice.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/EventSlot.h"
#include "engine/ui/UiLabel.h"
#include "foundation/core/TRSingleton.h"

namespace TamrokCode {

enum class NOTIF_TYPE {
    BASIC = 0,
    WARNING = 1,
    ERROR = 2,
};

inline engine::EnumInfo DescribeEnum(NOTIF_TYPE*) {
    return {"NOTIF_TYPE", {{"BASIC", 0}, {"WARNING", 1}, {"ERROR", 2}}};
}

/// One notification on screen, at the root of each kind's template. It closes itself after
/// `displaySeconds`, or when its own animation or button calls Close.
class UINotificationItem : public engine::Component {
public:
    static void Describe(engine::Schema<UINotificationItem>& schema);

    /// Writes `message` (in the selected language, should it be another's entry) into `textMessage`, raises
    /// OnMessage with it and keeps `onClosed`, which Close calls once with this item's kind.
    void Set(const std::string& message, std::function<void(NOTIF_TYPE)> onClosed);
    /// Reports the close once, then destroys the item's object.
    void Close();
    const std::string& Message() const { return message; }

    NOTIF_TYPE notifType = NOTIF_TYPE::BASIC;
    engine::Ref<engine::ui::UiLabel> textMessage;
    /// Seconds on screen before closing by itself; 0 or less waits for Close.
    float displaySeconds = 3;
    engine::EventSlot<std::string> OnMessage;

private:
    std::string message;
    std::function<void(NOTIF_TYPE)> onClosed;
    engine::Task closing;
    /// A language change while shown retranslates the message.
    engine::Subscription localeChanged;
};

/// Queues and shows the on-screen notifications: of each kind, one at a time.
class NotificationManager : public TRSingleton<NotificationManager> {
public:
    static void Describe(engine::Schema<NotificationManager>& schema);

    /// Queues `message` for its kind unless an equal message is already waiting there, and starts the
    /// kind's pump when it is idle; a message that arrives while its kind is idle shows at once.
    void AddNotifQueue(const std::string& message, NOTIF_TYPE notifType);
    /// The same, for a test control in the scene.
    void DebugShowNotif(const std::string& message, NOTIF_TYPE notifType);
    /// Shows the notice that an advertisement is about to play, outside the queues.
    void SpawnNotifAdWillShown();

    /// Messages of the kind still waiting, oldest first.
    const std::vector<std::string>& Queue(NOTIF_TYPE kind) const { return Lane(kind).queue; }
    /// The kind's notification on screen, or nullptr.
    UINotificationItem* Shown(NOTIF_TYPE kind) const;
    /// The kind's pump is running.
    bool IsProcessing(NOTIF_TYPE kind) const { return Lane(kind).pump.Running(); }

    engine::Ref<engine::SceneObject> notifAdWillShown;
    engine::Ref<engine::SceneObject> parentBasicNotif;
    engine::Ref<engine::SceneObject> parentWarningNotif;
    engine::Ref<engine::SceneObject> parentErrorNotif;
    engine::Ref<UINotificationItem> templateNotifBasic;
    engine::Ref<UINotificationItem> templateNotifWarning;
    engine::Ref<UINotificationItem> templateNotifError;

private:
    struct KindLane {
        std::vector<std::string> queue;
        /// Set while the kind's notification is on screen; reads as absent once it is destroyed.
        engine::Ref<UINotificationItem> current;
        engine::Task pump;
    };
    static constexpr int kKinds = 3;

    static bool IsKind(NOTIF_TYPE kind) {
        return static_cast<int>(kind) >= 0 && static_cast<int>(kind) < kKinds;
    }
    KindLane& Lane(NOTIF_TYPE kind) { return lanes_[static_cast<int>(kind)]; }
    const KindLane& Lane(NOTIF_TYPE kind) const { return lanes_[static_cast<int>(kind)]; }
    engine::Routine Pump(NOTIF_TYPE kind);
    void PopUpNotif(const std::string& message, NOTIF_TYPE notifType);
    void OnNotifClosed(NOTIF_TYPE notifType);

    std::array<KindLane, kKinds> lanes_;
};

/// The static door to the notifications.
class TRNotification {
public:
    static void ShowNotification(const std::string& message, NOTIF_TYPE notifType);
};

}  // namespace TamrokCode
