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
        if (cancelled_) RewriteFirst(nextId_, channelId, content);
        else scheduled_.push_back({nextId_, channelId, content});
        return nextId_++;
    }
    void CancelAllDisplayed() override { ++displayedCancels_; }
    // The game cancels and schedules again at every edit of its list, so the cancelled entries
    // stay until the next one is written over the first of them, in its text buffers.
    void CancelAllScheduled() override { cancelled_ = !scheduled_.empty(); }
    bool DeliversWhileClosed() const override { return deliversWhileClosed_; }
    // Plays a platform that shows nothing while the game is closed (a browser page).
    void SetDeliversWhileClosed(bool delivers) { deliversWhileClosed_ = delivers; }

    const std::vector<NotificationChannelSettings>& Channels() const { return channels_; }
    // What is scheduled now; the reference holds only until the recorder is next called.
    const std::vector<Pending>& Scheduled() const { return cancelled_ ? kNothing : scheduled_; }
    int DisplayedCancels() const { return displayedCancels_; }

private:
    inline static const std::vector<Pending> kNothing;

    void RewriteFirst(int id, const std::string& channelId, const NotificationContent& content) {
        Pending& first = scheduled_.front();
        first.id = id;
        first.channelId = channelId;
        first.content = content;
        scheduled_.erase(scheduled_.begin() + 1, scheduled_.end());
        cancelled_ = false;
    }

    std::vector<NotificationChannelSettings> channels_;
    std::vector<Pending> scheduled_;
    bool cancelled_ = false;
    int nextId_ = 1;
    int displayedCancels_ = 0;
    bool deliversWhileClosed_ = true;
};

} // namespace tevik
