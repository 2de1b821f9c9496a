#pragma once

#include "engine/services/Notifications.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tevik {

class Log;
class ProcessRunner;

// Local notifications on a Linux desktop, delivered at their time even after the game has
// closed: each one is a transient timer of the user's systemd that runs notify-send.
//
//   Schedule            systemd-run --user --on-calendar=<local time> ... notify-send ...
//                       The timer unit is named "tevik-notify-<tag>-<id>".
//   CancelAllScheduled  systemctl --user list-timers for that prefix, then systemctl --user
//                       stop of every timer found, those of earlier runs included.
//   CancelAllDisplayed  notify-send cannot withdraw what it showed, so the timer's service
//                       writes the shown notification's id (notify-send --print-id) to a file;
//                       cancelling closes that id over D-Bus (busctl ... CloseNotification).
//                       Without --print-id support a shown notification stays until dismissed.
//   RegisterChannel     kept for the urgency of the channel's notifications.
//
// Every program is started from an argument vector, never through a shell. Where the programs,
// the user's systemd or its bus are missing, one line says so in the log and every later call
// does nothing, so the game plays on without notifications.
class SystemdNotifications final : public Notifications {
public:
    struct Settings {
        // Makes unit names of this run distinct from those of earlier runs (the process id).
        std::string unitTag;
        // Absolute path of the file that receives the id of the notification on screen.
        std::string shownIdFile;
        // The session bus for notify-send when the user's systemd lacks one; empty to leave it.
        std::string sessionBusAddress;
    };

    static constexpr const char* UnitPrefix = "tevik-notify-";

    SystemdNotifications(ProcessRunner& runner, Log& log, Settings settings);
    // The desktop game's: real processes, this process's id as the tag, the shown id kept in
    // the data folder (a path ending with '/') and the session bus of the environment.
    SystemdNotifications(Log& log, const std::string& dataFolderPath);
    ~SystemdNotifications() override;

    void RegisterChannel(const NotificationChannelSettings& channel) override;
    int Schedule(const NotificationContent& content, const std::string& channelId) override;
    void CancelAllDisplayed() override;
    void CancelAllScheduled() override;

private:
    SystemdNotifications(std::unique_ptr<ProcessRunner> runner, Log& log,
                         const std::string& dataFolderPath);
    // Checks once that the programs exist and whether notify-send can print ids.
    bool Available();
    // Logs why notifications cannot work, once, and turns every later call into nothing.
    void GiveUp(const std::string& why);
    std::vector<std::string> ScheduleCommand(const NotificationContent& content,
                                             const std::string& unit,
                                             const std::string& urgency) const;
    std::vector<std::string> NotifySendCommand(const NotificationContent& content,
                                               const std::string& urgency) const;
    std::string UrgencyOf(const std::string& channelId) const;
    // The timer units of this game that systemd still holds, from list-timers output.
    static std::vector<std::string> OurTimers(const std::string& listing);
    // The id in the shown-id file, if a notification has been shown since the last cancel.
    std::optional<unsigned long> ShownId() const;

    // Set only when this object made its own runner.
    std::unique_ptr<ProcessRunner> ownRunner_;
    ProcessRunner& runner_;
    Log& log_;
    Settings settings_;
    std::map<std::string, int> channelImportance_;
    int nextId_ = 1;
    bool checked_ = false;
    bool givenUp_ = false;
    bool printsIds_ = false;
};

} // namespace tevik
