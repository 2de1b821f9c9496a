#include "engine/runtime/Runtime.h"
#include "game/screens/StableButtons.h"
#include "game/todolist/ToDoManager.h"

namespace tevik {

namespace {

constexpr const char* kChannelId = "FirstChannel";
// The service's default importance and its private lock-screen visibility.
constexpr int kDefaultImportance = 3;
constexpr int kPrivateVisibility = 0;

} // namespace

void ToDoManager::NotificationChannelCreationAndRegistering() {
    NotificationChannel = NotificationChannelSettings{};
    NotificationChannel.id = kChannelId;
    NotificationChannel.name = "Action Finish Channel";
    NotificationChannel.description = "Action Finish Description";
    NotificationChannel.importance = kDefaultImportance;
    NotificationChannel.lockScreenVisibility = kPrivateVisibility;
    Engine().Platform().notifications.RegisterChannel(NotificationChannel);
}

void ToDoManager::CallingNotification() {
    Notifications& service = Engine().Platform().notifications;
    CancelingNotifications(service);
    // With nothing planned there is nothing to announce.
    if (List().empty() || !List().back()) return;
    CreateNotification();
    service.Schedule(Notification, kChannelId);
}

void ToDoManager::CancelingNotifications(Notifications& service) {
    service.CancelAllDisplayed();
    service.CancelAllScheduled();
}

void ToDoManager::CreateNotification() {
    const bool turkish = StableButtons::language == 1;
    // Every member is set, so the content is rewritten in place rather than made anew: this
    // runs at every edit of the list, and its texts keep their buffers.
    Notification.title = turkish ? "Eylemler Bitti" : "Actions are done";
    Notification.text = turkish ? "Yapacak bir şey kalmadı" : "Nothing left to do";
    Notification.smallIcon = "smallicon";
    Notification.largeIcon = "largeicon";
    Notification.fireTime =
        !List().empty() && List().back() ? List().back()->finishTime : NotificationContent{}.fireTime;
    Notification.autoCancel = true;
}

} // namespace tevik
