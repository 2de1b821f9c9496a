#pragma once

#include "engine/services/Notifications.h"

#include <set>
#include <string>

namespace tevik {

class Clock;

// Local notifications in a browser page. The page holds each one on a timer and shows it
// through its service worker when the time comes, if the player has allowed notifications; a
// page that is closed has no timers, so nothing is shown until the game is opened again (the
// web offers no way to plan one without a push server). Refused permission is no error: the
// notification is simply not shown. A channel becomes the notifications' tag, so a newer one
// of the same channel replaces the one on screen, as a phone's list-done notice does.
class BrowserNotifications final : public Notifications {
public:
    // Times are measured against `clock`, the game's local time.
    explicit BrowserNotifications(const Clock& clock) : clock_(clock) {}

    void RegisterChannel(const NotificationChannelSettings& channel) override;
    int Schedule(const NotificationContent& content, const std::string& channelId) override;
    void CancelAllDisplayed() override;
    void CancelAllScheduled() override;
    // A closed page has no timers.
    bool DeliversWhileClosed() const override { return false; }

private:
    const Clock& clock_;
    std::set<std::string> channels_;
    int nextId_ = 1;
};

} // namespace tevik
