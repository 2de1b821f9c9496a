#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/Notifications.h"

namespace tevik {

// Remembers what the game asked of the notification service; the headless double.
class NotificationRecorder final : public Notifications {
public:
    struct Pending {
        int id;
        std::string channelId;
        NotificationContent content;
    };

    void RegisterChannel(const NotificationChannelSettings& channel) override {
        channels_.push_back(channel);
    }
    int Schedule(const NotificationContent& content, const std::string& channelId) override {
        scheduled_.push_back({nextId_, channelId, content});
        return nextId_++;
    }
    void CancelAllDisplayed() override { ++displayedCancels_; }
    void CancelAllScheduled() override { scheduled_.clear(); }
    bool DeliversWhileClosed() const override { return deliversWhileClosed_; }
    // Plays a platform that shows nothing while the game is closed (a browser page).
    void SetDeliversWhileClosed(bool delivers) { deliversWhileClosed_ = delivers; }

    const std::vector<NotificationChannelSettings>& Channels() const { return channels_; }
    const std::vector<Pending>& Scheduled() const { return scheduled_; }
    int DisplayedCancels() const { return displayedCancels_; }

private:
    std::vector<NotificationChannelSettings> channels_;
    std::vector<Pending> scheduled_;
    int nextId_ = 1;
    int displayedCancels_ = 0;
    bool deliversWhileClosed_ = true;
};

} // namespace tevik
