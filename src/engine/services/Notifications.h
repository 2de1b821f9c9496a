#pragma once

#include <string>

#include "engine/time/DateTime.h"

namespace tevik {

// A channel that notifications are posted on, as phones group them.
struct NotificationChannelSettings {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    std::string group;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;
};

// One local notification to show at fireTime, also while the game is closed.
struct NotificationContent {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
    bool autoCancel = false;
};

// The local-notification service of the platform.
class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void RegisterChannel(const NotificationChannelSettings& channel) = 0;
    // Plans a notification on a registered channel and returns the service's id for it.
    virtual int Schedule(const NotificationContent& content, const std::string& channelId) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void CancelAllScheduled() = 0;
    // Whether a planned notification is shown while the game is closed; where it is not, the
    // game tells the player so.
    virtual bool DeliversWhileClosed() const { return true; }
};

} // namespace tevik
