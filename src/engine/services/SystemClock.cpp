#include "engine/services/SystemClock.h"

#include <ctime>
#include <stdexcept>

namespace tevik {

// The one place in the program that reads the operating system's clock.
DateTime SystemClock::Now() const {
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0) {
        throw std::runtime_error("SystemClock: clock_gettime failed");
    }
    tm local{};
    if (localtime_r(&now.tv_sec, &local) == nullptr) {
        throw std::runtime_error("SystemClock: localtime_r failed");
    }
    // A leap second (60) is shown as the last second of its minute.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return DateTime::FromCalendar(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                  local.tm_hour, local.tm_min, second, DateTimeKind::Local)
        .AddTicks(now.tv_nsec / 100);
}

} // namespace tevik
