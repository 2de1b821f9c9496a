#include <string>

#include "engine/runtime/Runtime.h"
#include "game/screens/StableButtons.h"
#include "game/todolist/ToDoManager.h"

namespace tevik {

namespace {

// The channel's id and the notification's texts, made once: the notification is written and
// scheduled again at every edit of the list.
const std::string kChannelId = "FirstChannel";
const std::string kTitleTr = "Eylemler Bitti";
const std::string kTitleEn = "Actions are done";
const std::string kTextTr = "Yapacak bir şey kalmadı";
const std::string kTextEn = "Nothing left to do";
const std::string kSmallIcon = "smallicon";
const std::string kLargeIcon = "largeicon";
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
    Notification.title = turkish ? kTitleTr : kTitleEn;
    Notification.text = turkish ? kTextTr : kTextEn;
    Notification.smallIcon = kSmallIcon;
    Notification.largeIcon = kLargeIcon;
    Notification.fireTime =
        !List().empty() && List().back() ? List().back()->finishTime : NotificationContent{}.fireTime;
    Notification.autoCancel = true;
}

} // namespace tevik
