/*
 * Follows desktop notifications that are left to systemd: Schedule starts a transient timer that
 * later runs notify-send, and the cancel calls go through systemctl and busctl. A RecordingRunner
 * stands in for the programs, so the tests script the answers and compare argument vectors.
 * Scheduling and closing meet in the id file: the timer's unit sends the id printed by notify-send
 * there, and CancelAllDisplayed reads it back. Once a needed program is missing or fails, the
 * backend logs one line and runs nothing more.
 */
#include "apps/desktop/notifications/SystemdNotifications.h"

#include "desktop_notifications/RecordingRunner.h"
#include "engine/services/CapturedLog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tevik {
namespace {

using Argv = std::vector<std::string>;

// The backend looks for --print-id in this help text before it asks for ids; a test below swaps in
// a text without it.
const char* kHelpWithIds = "  -p, --print-id                    Print the notification ID.\n";

class SystemdNotificationsTest : public testing::Test {
protected:
    SystemdNotificationsTest() {
        runner.answers["notify-send"] = {0, kHelpWithIds, ""};
        // A file left by an earlier run would look like a notification still on show. The path is
        // already set, as member initializers run before this body.
        std::filesystem::remove(idFile);
    }
    ~SystemdNotificationsTest() override { std::filesystem::remove(idFile); }

    SystemdNotifications Backend(std::string bus = "") {
        // The settings are the tag used in unit names, the path of the id file and the session bus
        // address, where empty means none is passed on.
        return SystemdNotifications(runner, log, {"4242", idFile, std::move(bus)});
    }

    // Both icons are set, and the expected command below shows that the large one is used.
    static NotificationContent ListDone() {
        NotificationContent content;
        content.title = "Eylemler Bitti";
        content.text = "Yapacak bir şey kalmadı";
        content.smallIcon = "smallicon";
        content.largeIcon = "largeicon";
        content.fireTime = DateTime::FromCalendar(2026, 3, 1, 11, 30, 0);
        content.autoCancel = true;
        return content;
    }

    test::RecordingRunner runner;
    CapturedLog log;
    // The process id keeps test processes running side by side from sharing one id file.
    std::string idFile =
        (std::filesystem::temp_directory_path() / ("tevik-shown-id-" + std::to_string(::getpid())))
            .string();
};

TEST_F(SystemdNotificationsTest, ScheduleStartsOneTransientTimerRunningNotifySend) {
    auto backend = Backend();
    EXPECT_EQ(backend.Schedule(ListDone(), "FirstChannel"), 1);
    ASSERT_EQ(runner.Commands().size(), 1u);
    // The first "--" ends the options of systemd-run and the second those of notify-send. The
    // returned 1 is also the last part of the unit name.
    EXPECT_EQ(runner.Commands()[0],
              (Argv{"systemd-run", "--user", "--quiet", "--collect", "--unit=tevik-notify-4242-1",
                    "--on-calendar=2026-03-01 11:30:00", "--timer-property=AccuracySec=1s",
                    "--property=StandardOutput=file:" + idFile, "--", "notify-send",
                    "--app-name=Tevik", "--urgency=normal", "--icon=largeicon", "--print-id", "--",
                    "Eylemler Bitti", "Yapacak bir şey kalmadı"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SystemdNotificationsTest, EachScheduleGetsItsOwnUnitAndTheSessionBusWhenGiven) {
    auto backend = Backend("unix:path=/run/user/1000/bus");
    backend.Schedule(ListDone(), "FirstChannel");
    EXPECT_EQ(backend.Schedule(ListDone(), "FirstChannel"), 2);
    const auto commands = runner.Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1][4], "--unit=tevik-notify-4242-2");
    // The address has to travel with the unit through --setenv. It sits right after the timer
    // property, where a backend without an address has its StandardOutput property.
    EXPECT_EQ(commands[1][7], "--setenv=DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus");
}

TEST_F(SystemdNotificationsTest, TextsThatLookLikeOptionsStayTexts) {
    auto backend = Backend();
    NotificationContent content = ListDone();
    content.title = "--help";
    content.text = "; rm -rf ~ $(reboot)";
    backend.Schedule(content, "FirstChannel");
    const Argv command = runner.Commands().at(0);
    ASSERT_GE(command.size(), 3u);
    // The separator just before the title is what keeps a title of "--help" from being read as an
    // option. The text stays one argument, so its shell characters mean nothing.
    EXPECT_EQ(command[command.size() - 3], "--");
    EXPECT_EQ(command[command.size() - 2], "--help");
    EXPECT_EQ(command.back(), "; rm -rf ~ $(reboot)");
}

TEST_F(SystemdNotificationsTest, ChannelImportanceSetsTheUrgency) {
    struct Case {
        int importance;
        const char* urgency;
    };
    for (const Case& c : {Case{1, "low"}, Case{2, "low"}, Case{3, "normal"}, Case{4, "critical"}}) {
        // Forgets the commands of the previous case, so that at(0) below is this case's own
        // schedule.
        runner.runs.clear();
        auto backend = Backend();
        NotificationChannelSettings channel;
        channel.id = "FirstChannel";
        channel.importance = c.importance;
        // Must come before Schedule, which is given only the channel's id and takes the urgency
        // from the registered importance.
        backend.RegisterChannel(channel);
        backend.Schedule(ListDone(), "FirstChannel");
        const Argv command = runner.Commands().at(0);
        EXPECT_NE(std::find(command.begin(), command.end(), std::string("--urgency=") + c.urgency),
                  command.end())
            << "importance " << c.importance;
    }
}

TEST_F(SystemdNotificationsTest, WithoutPrintIdNothingIsRecordedAndShownOnesAreLeftAlone) {
    runner.answers["notify-send"] = {0, "  -u, --urgency=LEVEL\n", ""};
    auto backend = Backend();
    backend.Schedule(ListDone(), "FirstChannel");
    const Argv command = runner.Commands().at(0);
    EXPECT_EQ(std::find(command.begin(), command.end(), "--print-id"), command.end());
    EXPECT_EQ(std::find(command.begin(), command.end(), "--property=StandardOutput=file:" + idFile),
              command.end());
    // Even with a usable id in the file, a backend that cannot ask for ids must not close
    // anything: the one command counted below is the schedule.
    std::ofstream(idFile) << "42\n";
    backend.CancelAllDisplayed();
    EXPECT_EQ(runner.Commands().size(), 1u);
}

TEST_F(SystemdNotificationsTest, CancellingScheduledStopsEveryTimerOfTheGameFound) {
    // list-timers --plain: NEXT LEFT LAST PASSED UNIT ACTIVATES, with dates holding spaces.
    runner.answers["systemctl"] = {
        0,
        "Sun 2026-03-01 11:30:00 +03 1h 29min left n/a n/a tevik-notify-4242-3.timer "
        "tevik-notify-4242-3.service\n"
        "Sun 2026-03-01 12:00:00 +03 2h left n/a n/a tevik-notify-977-1.timer "
        "tevik-notify-977-1.service\n"
        "Mon 2026-03-02 00:00:00 +03 14h left n/a n/a logrotate.timer logrotate.service\n"
        "n/a n/a n/a n/a tevik-notify-x;y.timer tevik-notify-x;y.service\n",
        ""};
    auto backend = Backend();
    backend.CancelAllScheduled();
    // Timers are picked by name, not by column, since the dates and the time left take a varying
    // number of words. The tag 977 differs from this backend's 4242 and is stopped all the same,
    // so timers started under another tag do not linger. logrotate.timer lacks the prefix, and
    // "x;y" has the prefix but a character outside the accepted set, so neither reaches the stop
    // command.
    EXPECT_EQ(runner.Commands(),
              (std::vector<Argv>{{"systemctl", "--user", "list-timers", "--all", "--plain",
                                  "--no-legend", "--no-pager", "tevik-notify-*"},
                                 {"systemctl", "--user", "stop", "--", "tevik-notify-4242-3.timer",
                                  "tevik-notify-977-1.timer"}}));
}

TEST_F(SystemdNotificationsTest, NothingToStopWhenNoTimerIsPending) {
    auto backend = Backend();
    backend.CancelAllScheduled();
    // Unscripted, systemctl succeeds with empty output, so the listing is the one command and no
    // stop follows without names.
    EXPECT_EQ(runner.Commands().size(), 1u);
}

TEST_F(SystemdNotificationsTest, CancellingDisplayedClosesTheRecordedNotification) {
    struct Case {
        const char* fileText;
        bool closes;
    };
    // Only a positive whole number that fits is taken as an id, with trailing newlines allowed.
    // Signs, stray letters and an overflowing number close nothing.
    for (const Case& c :
         {Case{"42\n", true}, Case{"42\n\n", true}, Case{"", false}, Case{"-1\n", false},
          Case{"4x2\n", false}, Case{"99999999999999999999\n", false}}) {
        runner.runs.clear();
        auto backend = Backend();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the cancel reads it.
        std::ofstream(idFile) << c.fileText;
        backend.CancelAllDisplayed();
        const auto commands = runner.Commands();
        if (c.closes) {
            ASSERT_EQ(commands.size(), 1u) << c.fileText;
            EXPECT_EQ(commands[0],
                      (Argv{"busctl", "--user", "call", "org.freedesktop.Notifications",
                            "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                            "CloseNotification", "u", "42"}));
        } else {
            EXPECT_TRUE(commands.empty()) << c.fileText;
        }
        // The id is used once: a second cancel finds nothing to close.
        EXPECT_FALSE(std::filesystem::exists(idFile));
    }
}

TEST_F(SystemdNotificationsTest, AMissingProgramIsReportedOnceAndNothingRuns) {
    runner.missing = {"notify-send"};
    auto backend = Backend();
    backend.Schedule(ListDone(), "FirstChannel");
    backend.CancelAllDisplayed();
    backend.CancelAllScheduled();
    backend.Schedule(ListDone(), "FirstChannel");
    // Looks at runs instead of Commands(), so that even the --help probe would be noticed.
    EXPECT_TRUE(runner.runs.empty());
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Notifications unavailable: notify-send not found"}));
}

TEST_F(SystemdNotificationsTest, AnUnreachableUserSystemdIsReportedOnceAndTheGameGoesOn) {
    runner.answers["systemd-run"] = {1, "", "Failed to connect to bus: No medium found\n"};
    auto backend = Backend();
    // Numbers are still handed out after the failure, 1 and then 2, though only the first call
    // reaches systemd-run. The caller sees no error; the log line carries the exit code and the
    // error text without its newline.
    EXPECT_EQ(backend.Schedule(ListDone(), "FirstChannel"), 1);
    EXPECT_EQ(backend.Schedule(ListDone(), "FirstChannel"), 2);
    backend.CancelAllScheduled();
    EXPECT_EQ(runner.Commands().size(), 1u);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "Notifications unavailable: systemd-run exited with 1: Failed to connect to "
                  "bus: No medium found"}));
}

TEST_F(SystemdNotificationsTest, AFailedListingIsReportedOnce) {
    runner.answers["systemctl"] = {1, "", "Failed to connect to bus: No medium found\n"};
    auto backend = Backend();
    backend.CancelAllScheduled();
    backend.CancelAllScheduled();
    // The failed listing marks the backend unavailable, so the second cancel neither runs nor logs
    // anything.
    EXPECT_EQ(runner.Commands().size(), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SystemdNotificationsTest, AnOddUnitTagIsCutDownToSafeCharacters) {
    SystemdNotifications backend(runner, log, {"12/../x y", idFile, ""});
    backend.Schedule(ListDone(), "FirstChannel");
    // The tag becomes part of a unit name, so slashes, dots and the space are dropped: "12/../x y"
    // leaves "12xy".
    EXPECT_EQ(runner.Commands().at(0)[4], "--unit=tevik-notify-12xy-1");
}

} // namespace
} // namespace tevik
