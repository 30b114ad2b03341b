/*
 * Shows queued messages one at a time per notification kind, with separate lanes so that a warning
 * need not wait for a basic message. Adding a message starts the lane's coroutine if it is idle;
 * the coroutine spawns a copy of the kind's template whenever the lane shows nothing. The copy
 * displays its text, closes after its time or on request, and reports back so that its lane is
 * released. The coroutine ends once its lane has nothing queued or shown.
 */
#include "foundation/core/feedback/NotificationManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/TransformClass.h"

namespace TamrokCode {

void UINotificationItem::Describe(engine::Schema<UINotificationItem>& schema) {
    schema.Field("notifType", &UINotificationItem::notifType)
        .Field("textMessage", &UINotificationItem::textMessage)
        .Field("displaySeconds", &UINotificationItem::displaySeconds)
        .Event("OnMessage", &UINotificationItem::OnMessage)
        .Property("message", &UINotificationItem::Message)
        .Operation("Close", &UINotificationItem::Close);
}

void UINotificationItem::Set(const std::string& text, std::function<void(NOTIF_TYPE)> closed) {
    message = InSelectedLanguage(text);
    onClosed = std::move(closed);
    if (engine::ui::UiLabel* label = textMessage.Get()) label->SetText(message);
    // The handler captures `this`, so the subscription is kept in a member of the item it updates.
    localeChanged = engine::text::Localization::Get().LocaleChanged.Subscribe([this](const std::string&) {
        message = InSelectedLanguage(message);
        if (engine::ui::UiLabel* label = textMessage.Get()) label->SetText(message);
    });
    OnMessage.Raise(message);
    // With a display time of 0 or less no timer starts, and the item stays until Close is called
    // from elsewhere.
    if (displaySeconds > 0) closing = After(displaySeconds, [this] { Close(); });
}

void UINotificationItem::Close() {
    // The callback is taken out before it runs, so a second Close finds it empty and does not
    // report the closing twice.
    if (auto closed = std::exchange(onClosed, nullptr)) closed(notifType);
    Object().Destroy();
}

void NotificationManager::Describe(engine::Schema<NotificationManager>& schema) {
    schema.Field("notifAdWillShown", &NotificationManager::notifAdWillShown)
        .Field("parentBasicNotif", &NotificationManager::parentBasicNotif)
        .Field("parentWarningNotif", &NotificationManager::parentWarningNotif)
        .Field("parentErrorNotif", &NotificationManager::parentErrorNotif)
        .Field("templateNotifBasic", &NotificationManager::templateNotifBasic)
        .Field("templateNotifWarning", &NotificationManager::templateNotifWarning)
        .Field("templateNotifError", &NotificationManager::templateNotifError)
        .Operation("DebugShowNotif", &NotificationManager::DebugShowNotif)
        .Operation("SpawnNotifAdWillShown", &NotificationManager::SpawnNotifAdWillShown);
}

void NotificationManager::AddNotifQueue(const std::string& message, NOTIF_TYPE notifType) {
    if (!IsKind(notifType)) return;
    KindLane& lane = Lane(notifType);
    // Duplicates are dropped while they wait in the queue. A message already on screen has left
    // the queue, so the same text can be queued again behind it.
    if (std::find(lane.queue.begin(), lane.queue.end(), message) == lane.queue.end())
        lane.queue.push_back(message);
    // One coroutine per lane is enough; a second one would compete for the same queue.
    if (!lane.pump.Running()) lane.pump = Start(Pump(notifType));
}

void NotificationManager::DebugShowNotif(const std::string& message, NOTIF_TYPE notifType) {
    AddNotifQueue(message, notifType);
}

UINotificationItem* NotificationManager::Shown(NOTIF_TYPE kind) const {
    if (!IsKind(kind)) return nullptr;
    UINotificationItem* item = Lane(kind).current.Get();
    // An item being destroyed counts as gone, so the lane can move on even if it was removed
    // without Close.
    return item && !item->Object().Destroying() ? item : nullptr;
}

engine::Routine NotificationManager::Pump(NOTIF_TYPE kind) {
    while (true) {
        KindLane& lane = Lane(kind);
        if (lane.queue.empty() && !Shown(kind)) co_return;
        if (!Shown(kind) && !lane.queue.empty()) {
            // Copied out before the erase, which would leave a reference to the front element
            // invalid.
            std::string message = lane.queue.front();
            lane.queue.erase(lane.queue.begin());
            PopUpNotif(message, kind);
        }
        // Yields until the end of the frame, then looks again. With two basic messages queued, the
        // first is shown now and the second waits here until the first has gone.
        co_await engine::EndOfFrame();
    }
}

void NotificationManager::PopUpNotif(const std::string& message, NOTIF_TYPE notifType) {
    static constexpr const char* kNames[] = {"basic", "warning", "error"};
    const engine::Ref<UINotificationItem>* templates[] = {&templateNotifBasic, &templateNotifWarning,
                                                          &templateNotifError};
    const engine::Ref<engine::SceneObject>* parents[] = {&parentBasicNotif, &parentWarningNotif,
                                                         &parentErrorNotif};
    // The enum value indexes the three arrays, so their order must match NOTIF_TYPE. Pump passes a
    // kind that AddNotifQueue has already checked with IsKind.
    const int kind = static_cast<int>(notifType);
    UINotificationItem* source = templates[kind]->Get();
    // Without a template the message goes to the log and the lane stays free, so the next message
    // follows a frame later.
    if (!source) {
        engine::log::Info("{} notification (no template to show it): {}", kNames[kind], message);
        return;
    }
    engine::SceneObject* parent = parents[kind]->Get();
    engine::SceneObject& copy = TransformClass::Spawn(source->Object(), parent ? parent : &Object());
    UINotificationItem* item = copy.GetComponent<UINotificationItem>();
    // Recorded before Set runs, so that if an OnMessage listener closes the item at once, the
    // reset is not overwritten by a later assignment.
    Lane(notifType).current = engine::Ref<UINotificationItem>(item);
    // The callback holds a Ref and resolves it when it runs, because the manager may be gone by
    // the time the item closes.
    item->Set(message, [manager = engine::Ref<NotificationManager>(this)](NOTIF_TYPE closed) {
        if (NotificationManager* m = manager.Get()) m->OnNotifClosed(closed);
    });
}

void NotificationManager::OnNotifClosed(NOTIF_TYPE notifType) {
    if (IsKind(notifType)) Lane(notifType).current.Reset();
}

// Spawned directly under the manager, outside the lanes, so it neither waits for queued messages
// nor holds them up.
void NotificationManager::SpawnNotifAdWillShown() {
    if (engine::SceneObject* notice = notifAdWillShown.Get()) TransformClass::Spawn(*notice, &Object());
}

void TRNotification::ShowNotification(const std::string& message, NOTIF_TYPE notifType) {
    NotificationManager::Instance().AddNotifQueue(message, notifType);
}

}  // namespace TamrokCode
