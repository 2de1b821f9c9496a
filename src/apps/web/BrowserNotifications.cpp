#include "apps/web/BrowserNotifications.h"

#include "engine/services/Clock.h"

#include <emscripten.h>

namespace tevik {

namespace {

// The page's side (site/page.js): it keeps the timers and asks for permission.
EM_JS(void, PageSchedule, (const char* tag, const char* title, const char* text, double delayMs), {
    if (Module.tevikNotifications)
        Module.tevikNotifications.schedule(UTF8ToString(tag), UTF8ToString(title), UTF8ToString(text), delayMs);
});
EM_JS(void, PageCancelScheduled, (), {
    if (Module.tevikNotifications) Module.tevikNotifications.cancelScheduled();
});
EM_JS(void, PageCancelShown, (), {
    if (Module.tevikNotifications) Module.tevikNotifications.cancelShown();
});

} // namespace

void BrowserNotifications::RegisterChannel(const NotificationChannelSettings& channel) {
    channels_.insert(channel.id);
}

int BrowserNotifications::Schedule(const NotificationContent& content, const std::string& channelId) {
    const auto ticks = content.fireTime.Ticks() - clock_.Now().Ticks();
    const double delayMs = static_cast<double>(ticks) / (DateTime::TicksPerSecond / 1000);
    // A phone drops a notification posted on a channel it does not know.
    if (channels_.count(channelId))
        PageSchedule(channelId.c_str(), content.title.c_str(), content.text.c_str(), delayMs);
    return nextId_++;
}

void BrowserNotifications::CancelAllDisplayed() {
    PageCancelShown();
}

void BrowserNotifications::CancelAllScheduled() {
    PageCancelScheduled();
}

} // namespace tevik
