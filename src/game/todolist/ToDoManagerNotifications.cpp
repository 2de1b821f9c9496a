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
    // The content is rewritten in place rather than made anew: this runs at every edit of the
    // list. Its texts follow the language alone and nothing else writes them, so they are
    // written only when the language is not the one they were last written in.
    if (notificationLanguage_ != StableButtons::language) WriteNotificationTexts();
    Notification.fireTime =
        !List().empty() && List().back() ? List().back()->finishTime : NotificationContent{}.fireTime;
    Notification.autoCancel = true;
}

void ToDoManager::WriteNotificationTexts() {
    const bool turkish = StableButtons::language == 1;
    Notification.title = turkish ? kTitleTr : kTitleEn;
    Notification.text = turkish ? kTextTr : kTextEn;
    Notification.smallIcon = kSmallIcon;
    Notification.largeIcon = kLargeIcon;
    notificationLanguage_ = StableButtons::language;
}

} // namespace tevik
