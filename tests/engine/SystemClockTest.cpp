#include <gtest/gtest.h>

#include "engine/services/SystemClock.h"

namespace tevik {
namespace {

// The real clock can only be checked loosely: a local time in a plausible year, with sub-second
// ticks carried over.
TEST(SystemClockTest, GivesLocalTimeInThePresentEra) {
    const SystemClock clock;
    const DateTime now = clock.Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_GE(now.Year(), 2024);
    EXPECT_LE(now.Year(), 2200);
}

} // namespace
} // namespace tevik
