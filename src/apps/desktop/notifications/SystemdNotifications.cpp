/*
 * Turns each notification into a systemd-run command that sets a timer for a notify-send command,
 * and takes notifications back through systemctl and busctl. Schedule and both cancel methods
 * first go through Available, which probes the programs on its first call and fixes whether ids
 * can be printed. The command builders depend on that answer, so they must run after it. A failed
 * probe, a failed scheduling or a failed listing leads to GiveUp, whose flag is not reset and
 * turns later calls away.
 */
#include "apps/desktop/notifications/SystemdNotifications.h"

#include "apps/desktop/notifications/ForkExecRunner.h"
#include "engine/services/Log.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

namespace tevik {

namespace {

constexpr std::array<const char*, 4> kPrograms{"systemd-run", "systemctl", "busctl", "notify-send"};

// The channel importance phones use by default; notifications of such a channel are "normal".
constexpr int kDefaultImportance = 3;

// systemd reads calendar times in the user's local zone, as the game's clock is.
std::string CalendarTime(DateTime time) {
    return time.Format("yyyy'-'MM'-'dd' 'HH':'mm':'ss", Culture::English);
}

// Unit names may hold only a few characters; anything else in the tag is dropped.
std::string UnitSafe(const std::string& text) {
    std::string safe;
    // The cast matters because isalnum is undefined for negative char values, which bytes outside
    // ASCII can have.
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c))) safe += c;
    return safe;
}

// Accepts the names Schedule makes, such as "tevik-notify-4242-3.timer", whatever their tag. The
// size test demands at least one character between prefix and suffix; the 13 + 6 characters of
// "tevik-notify-.timer" alone are refused. Letting through just letters, digits and dashes in the
// middle also keeps pattern characters out of the stop command.
bool IsOurTimer(const std::string& word) {
    const std::string prefix = SystemdNotifications::UnitPrefix;
    const std::string suffix = ".timer";
    if (word.size() <= prefix.size() + suffix.size()) return false;
    if (!word.starts_with(prefix) || !word.ends_with(suffix)) return false;
    for (std::size_t i = prefix.size(); i < word.size() - suffix.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (!std::isalnum(c) && c != '-') return false;
    }
    return true;
}

// The session bus the game itself was started with, for notify-send to reach the same desktop.
std::string SessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address ? address : "";
}

// The first line of a program's complaint, for the log.
std::string FirstLine(const std::string& text) {
    const std::string line = text.substr(0, text.find('\n'));
    return line.empty() ? "no message" : line;
}

} // namespace

SystemdNotifications::SystemdNotifications(ProcessRunner& runner, Log& log, Settings settings)
    : runner_(runner), log_(log), settings_(std::move(settings)) {
    // The tag ends up in unit names that IsOurTimer must recognise later, so a caller's tag is
    // reduced to letters and digits here.
    settings_.unitTag = UnitSafe(settings_.unitTag);
}

SystemdNotifications::SystemdNotifications(Log& log, const std::string& dataFolderPath)
    : SystemdNotifications(std::make_unique<ForkExecRunner>(), log, dataFolderPath) {}

// ownRunner_ is declared before runner_ in the class and so is initialised first; the reference
// would otherwise be bound through an empty pointer. Swapping the two declarations would break
// this.
SystemdNotifications::SystemdNotifications(std::unique_ptr<ProcessRunner> runner, Log& log,
                                           const std::string& dataFolderPath)
    : ownRunner_(std::move(runner)), runner_(*ownRunner_),
      log_(log), settings_{UnitSafe(std::to_string(::getpid())),
                           dataFolderPath + "shown-notification-id", SessionBus()} {}

// Defined here because the header only forward-declares ProcessRunner, and destroying the
// unique_ptr needs the complete type.
SystemdNotifications::~SystemdNotifications() = default;

void SystemdNotifications::GiveUp(const std::string& why) {
    if (!givenUp_) log_.Line("Notifications unavailable: " + why);
    givenUp_ = true;
}

bool SystemdNotifications::Available() {
    if (!checked_) {
        checked_ = true;
        // The loop looks for all the programs, but GiveUp logs only the first one missing.
        for (const char* program : kPrograms)
            if (!runner_.CanRun(program)) GiveUp(std::string(program) + " not found");
        if (!givenUp_) {
            const ProcessResult help = runner_.Run({"notify-send", "--help"});
            // Ids are used only if there is a file to keep them in and the help text offers the
            // option. Without both, CancelAllDisplayed does nothing.
            printsIds_ = !settings_.shownIdFile.empty() &&
                         help.output.find("--print-id") != std::string::npos;
        }
    }
    return !givenUp_;
}

void SystemdNotifications::RegisterChannel(const NotificationChannelSettings& channel) {
    channelImportance_[channel.id] = channel.importance;
}

// Importance 4 gives "critical", 3 "normal" and 2 "low". A channel that was never registered
// counts as 3.
std::string SystemdNotifications::UrgencyOf(const std::string& channelId) const {
    const auto found = channelImportance_.find(channelId);
    const int importance = found == channelImportance_.end() ? kDefaultImportance : found->second;
    if (importance > kDefaultImportance) return "critical";
    if (importance < kDefaultImportance) return "low";
    return "normal";
}

std::vector<std::string> SystemdNotifications::NotifySendCommand(const NotificationContent& content,
                                                                 const std::string& urgency) const {
    std::vector<std::string> command{"notify-send", "--app-name=Tevik", "--urgency=" + urgency};
    if (!content.largeIcon.empty()) command.push_back("--icon=" + content.largeIcon);
    if (printsIds_) command.push_back("--print-id");
    // After "--" a title that starts with a dash is still a title.
    command.insert(command.end(), {"--", content.title, content.text});
    return command;
}

std::vector<std::string> SystemdNotifications::ScheduleCommand(const NotificationContent& content,
                                                               const std::string& unit,
                                                               const std::string& urgency) const {
    // With --on-calendar, systemd-run creates a timer and a service that share the unit name.
    // --collect unloads the unit even after a failure, so failed ones do not pile up, and
    // AccuracySec narrows systemd's default one-minute window to a second.
    std::vector<std::string> command{"systemd-run",
                                     "--user",
                                     "--quiet",
                                     "--collect",
                                     "--unit=" + unit,
                                     "--on-calendar=" + CalendarTime(content.fireTime),
                                     "--timer-property=AccuracySec=1s"};
    if (!settings_.sessionBusAddress.empty())
        command.push_back("--setenv=DBUS_SESSION_BUS_ADDRESS=" + settings_.sessionBusAddress);
    // The service's standard output is what notify-send --print-id writes, so the id lands in the
    // file that ShownId reads.
    if (printsIds_) command.push_back("--property=StandardOutput=file:" + settings_.shownIdFile);
    // Ends systemd-run's own options, so that the ones after it belong to notify-send.
    // NotifySendCommand adds a second "--" of its own before the title.
    command.push_back("--");
    const auto notify = NotifySendCommand(content, urgency);
    command.insert(command.end(), notify.begin(), notify.end());
    return command;
}

int SystemdNotifications::Schedule(const NotificationContent& content,
                                   const std::string& channelId) {
    // The id is used up even when nothing can be scheduled, so callers get a fresh number from
    // every call and cannot tell failure from it.
    const int id = nextId_++;
    if (!Available()) return id;
    const std::string unit = UnitPrefix + settings_.unitTag + "-" + std::to_string(id);
    const ProcessResult started = runner_.Run(ScheduleCommand(content, unit, UrgencyOf(channelId)));
    if (started.exitCode != 0)
        GiveUp("systemd-run exited with " + std::to_string(started.exitCode) + ": " +
               FirstLine(started.errors));
    return id;
}

// Splits the listing at white space and ignores its columns: dates and service names fail
// IsOurTimer. The set drops duplicates and sorts the names.
std::vector<std::string> SystemdNotifications::OurTimers(const std::string& listing) {
    std::set<std::string> timers;
    std::istringstream words(listing);
    for (std::string word; words >> word;)
        if (IsOurTimer(word)) timers.insert(word);
    return {timers.begin(), timers.end()};
}

void SystemdNotifications::CancelAllScheduled() {
    if (!Available()) return;
    const ProcessResult listed =
        runner_.Run({"systemctl", "--user", "list-timers", "--all", "--plain", "--no-legend",
                     "--no-pager", std::string(UnitPrefix) + "*"});
    if (listed.exitCode != 0) {
        GiveUp("systemctl exited with " + std::to_string(listed.exitCode) + ": " +
               FirstLine(listed.errors));
        return;
    }
    const auto timers = OurTimers(listed.output);
    // systemctl stop needs at least one unit name, so an empty list ends here.
    if (timers.empty()) return;
    std::vector<std::string> stop{"systemctl", "--user", "stop", "--"};
    stop.insert(stop.end(), timers.begin(), timers.end());
    // A timer may have fired and gone between listing and stopping; that is not a failure.
    runner_.Run(stop);
}

std::optional<unsigned long> SystemdNotifications::ShownId() const {
    std::ifstream file(settings_.shownIdFile);
    std::string word;
    // Ten digits are enough for any 32-bit id, the largest being 4294967295, and the "u" argument
    // of CloseNotification is 32 bits wide. The digit check below matters because stoul would
    // accept a sign or trailing letters and throw on plain text.
    if (!(file >> word) || word.empty() || word.size() > 10) return std::nullopt;
    for (const char c : word)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return std::stoul(word);
}

void SystemdNotifications::CancelAllDisplayed() {
    if (!Available() || !printsIds_) return;
    // The id has to be read before the file is removed. Removing it means a second cancel finds no
    // id and does not close the same one again; the error_code overload keeps a failed removal
    // from throwing.
    const auto id = ShownId();
    std::error_code ignored;
    std::filesystem::remove(settings_.shownIdFile, ignored);
    if (!id) return;
    // The notification may have been dismissed already; closing it again does no harm.
    runner_.Run({"busctl", "--user", "call", "org.freedesktop.Notifications",
                 "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                 "CloseNotification", "u", std::to_string(*id)});
}

} // namespace tevik
