/*
 * Checks DateTime, a count of 100-nanosecond ticks from the start of year 1, against known tick
 * counts, expected texts and its own inverse. At builds local times through FromCalendar, while
 * the limits are built straight from tick counts. Formatting is checked first against literal
 * texts, then by comparing a Pattern read once with Format, which serves as the reference.
 * Arithmetic that would leave the calendar has to stop at its ends, whereas impossible fields and
 * malformed patterns have to throw.
 */
#include "engine/time/DateTime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace tevik {
namespace {

// One row of the formatting table. The null pattern selects ToString instead of Format, so one
// table covers both entry points.
struct FormatCase {
    DateTime when;
    const char* pattern; // nullptr: the culture's default text
    Culture culture;
    const char* expected;
};

DateTime At(int y, int mo, int d, int h, int mi, int s) {
    return DateTime::FromCalendar(y, mo, d, h, mi, s);
}

TEST(DateTimeTest, FormatsPatternsAndDefaultTextsInBothCultures) {
    const DateTime afternoon = At(2026, 3, 7, 14, 5, 9);
    const DateTime halfPastMidnight = At(2026, 1, 1, 0, 30, 0);
    const DateTime noon = At(2026, 12, 25, 12, 0, 0);
    // An unquoted '/' stands for the culture's own date separator, so "HH/mm/ss" gives 14/05/09 in
    // English but 14.05.09 in Turkish. Quoted text is copied as it is. "hh" counts from 12, so
    // half past midnight reads 12:30:00, while "HH" would give 00.
    const FormatCase cases[] = {
        {afternoon, "hh':'mm':'ss", Culture::English, "02:05:09"},
        {halfPastMidnight, "hh':'mm':'ss", Culture::English, "12:30:00"},
        {afternoon, "HH/mm/ss", Culture::English, "14/05/09"},
        {afternoon, "HH/mm/ss", Culture::Turkish, "14.05.09"},
        {afternoon, "H:m:s", Culture::English, "14:5:9"},
        {afternoon, "h h", Culture::English, "2 2"},
        {afternoon, "d dd M MM yyyy", Culture::English, "7 07 3 03 2026"},
        {At(33, 1, 2, 3, 4, 5), "yyyy-MM-dd", Culture::English, "0033-01-02"},
        {afternoon, "'H is' H", Culture::English, "H is 14"},
        {afternoon, "tt t", Culture::English, "PM P"},
        {halfPastMidnight, "tt", Culture::Turkish, "\xC3\x96\xC3\x96"},
        {afternoon, "t", Culture::Turkish, "\xC3\x96"},
        {At(2026, 3, 7, 4, 5, 9), "H:m:s t", Culture::Turkish, "4:5:9 \xC3\x96"},
        {afternoon, "'finished at' HH:mm:ss 'on the day' dd/MM/yyyy", Culture::English,
         "finished at 14:05:09 on the day 07/03/2026"},
        {afternoon, nullptr, Culture::English, "3/7/2026 2:05:09 PM"},
        {afternoon, nullptr, Culture::Turkish, "7.03.2026 14:05:09"},
        {halfPastMidnight, nullptr, Culture::English, "1/1/2026 12:30:00 AM"},
        {halfPastMidnight, nullptr, Culture::Turkish, "1.01.2026 00:30:00"},
        {noon, nullptr, Culture::English, "12/25/2026 12:00:00 PM"},
        {noon, nullptr, Culture::Turkish, "25.12.2026 12:00:00"},
        {DateTime(), nullptr, Culture::English, "1/1/0001 12:00:00 AM"},
        {DateTime(DateTime::MaxTicks), nullptr, Culture::Turkish, "31.12.9999 23:59:59"},
    };
    for (const FormatCase& c : cases) {
        const std::string text =
            c.pattern ? c.when.Format(c.pattern, c.culture) : c.when.ToString(c.culture);
        // The label stands in for a null pattern, which must not be streamed as a C string.
        EXPECT_EQ(text, c.expected) << (c.pattern ? c.pattern : "(default)")
                                    << (c.culture == Culture::Turkish ? " tr" : " en");
    }
}

TEST(DateTimeTest, RefusesPatternsItCannotHonour) {
    const DateTime t = At(2026, 3, 7, 14, 5, 9);
    // In order: a quote that is not closed, a run of four d's, fraction letters, and a backslash
    // with nothing after it to escape. Format and the Pattern constructor must both refuse them,
    // so a Pattern that exists has already passed this check.
    for (const char* pattern : {"'open", "dddd", "HH.fff", "HH\\"}) {
        EXPECT_THROW(t.Format(pattern, Culture::English), std::invalid_argument) << pattern;
        EXPECT_THROW(DateTime::Pattern{pattern}, std::invalid_argument) << pattern;
    }
}

// A pattern read once writes what Format writes, for fields of every width, literals, escapes
// and designators, at the calendar's ends too.
TEST(DateTimeTest, APatternReadOnceWritesWhatFormatWrites) {
    // No expected texts are listed, because Format is the reference here. That leaves room for odd
    // input such as the over-long HHH, the letters xx and the empty pattern.
    const char* patterns[] = {"HH/mm/ss",
                              "hh':'mm':'ss",
                              "yyyy'-'MM'-'dd' 'HH':'mm':'ss",
                              "dd/MM/yy \\H \"at\" HHH xx",
                              "H:m:s",
                              "h hh",
                              "d M yyy yyyyy",
                              "tt t HH",
                              ""};
    const DateTime times[] = {At(2026, 3, 7, 14, 5, 9), At(2026, 1, 1, 0, 30, 0),
                              At(33, 1, 2, 3, 4, 5),    At(2026, 12, 25, 12, 0, 0),
                              At(1999, 10, 11, 9, 59, 7), DateTime(), DateTime(DateTime::MaxTicks)};
    for (const char* text : patterns) {
        // Built outside the culture loop, so one object serves both cultures. Anything that
        // depends on the culture, such as the separator for '/', must therefore be chosen when
        // formatting and not when the pattern is read.
        const DateTime::Pattern pattern(text);
        for (const Culture culture : {Culture::English, Culture::Turkish})
            for (const DateTime time : times)
                EXPECT_EQ(pattern.Format(time, culture), time.Format(text, culture))
                    << text << (culture == Culture::Turkish ? " tr " : " en ") << time.Ticks();
    }
}

TEST(DateTimeTest, KnownTickCounts) {
    EXPECT_EQ(At(1, 1, 1, 0, 0, 0).Ticks(), 0);
    // 719,162 days lie before 1970, and each has 864,000,000,000 ticks, which gives this product.
    EXPECT_EQ(At(1970, 1, 1, 0, 0, 0).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(At(2000, 1, 1, 0, 0, 0).Ticks(), 630'822'816'000'000'000);
    // A second has 10,000,000 ticks, so adding 9,999,999 to 23:59:59 reaches the last tick before
    // year 10000.
    EXPECT_EQ(At(9999, 12, 31, 23, 59, 59).AddTicks(9'999'999).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(At(2026, 1, 1, 12, 0, 0).Kind(), DateTimeKind::Local);
}

// Walks every day of the calendar: each day follows the one before, and FromCalendar inverts
// the split. This covers every leap-year rule (4, 100, 400) and both ends of the range.
TEST(DateTimeTest, EveryDayRoundTripsThroughTheCalendar) {
    int year = 1, month = 1, day = 1;
    // MaxTicks is one tick short of a whole number of days, so the division rounds down to the
    // index of 31 December 9999, which is 3,652,058.
    const std::int64_t lastDay = DateTime::MaxTicks / DateTime::TicksPerDay;
    for (std::int64_t n = 0; n <= lastDay; ++n) {
        const DateTime t(n * DateTime::TicksPerDay);
        // These are assertions and not expectations because one wrong day would put the walk out
        // of step and repeat the failure for the days after it.
        ASSERT_EQ(t.Year(), year) << n;
        ASSERT_EQ(t.Month(), month) << n;
        ASSERT_EQ(t.Day(), day) << n;
        ASSERT_EQ(DateTime::FromCalendar(year, month, day, 0, 0, 0).Ticks(), t.Ticks());
        // On the last day this holds MaxTicks + 1, whose fields cannot be read. The test of n <
        // lastDay must therefore stay in front of next.Day().
        const DateTime next(t.Ticks() + DateTime::TicksPerDay);
        if (n < lastDay && next.Day() == 1) {
            day = 1;
            if (++month == 13) {
                month = 1;
                ++year;
            }
        } else {
            ++day;
        }
    }
    // Only the year is checked after the loop: the last pass takes the else branch and leaves day
    // at 32.
    EXPECT_EQ(year, 9999);
}

// 1900 and 2100 divide by 100 but not by 400, so they have no 29 February, while 2000 has one. A
// field out of range throws and is not carried over: 31 April does not become 1 May, nor hour 24
// the next day.
TEST(DateTimeTest, LeapDays) {
    EXPECT_NO_THROW(At(2000, 2, 29, 0, 0, 0));
    EXPECT_NO_THROW(At(2024, 2, 29, 0, 0, 0));
    EXPECT_THROW(At(1900, 2, 29, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(At(2100, 2, 29, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(At(2026, 4, 31, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(At(0, 1, 1, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(At(2026, 1, 1, 24, 0, 0), std::out_of_range);
}

TEST(DateTimeTest, GettersAndTheTickLimits) {
    const DateTime last(DateTime::MaxTicks);
    EXPECT_EQ(last.Year(), 9999);
    EXPECT_EQ(last.Month(), 12);
    EXPECT_EQ(last.Day(), 31);
    EXPECT_EQ(last.Hour(), 23);
    EXPECT_EQ(last.Minute(), 59);
    EXPECT_EQ(last.Second(), 59);
    // The constructor accepts a tick count outside the calendar; it is reading a field that
    // throws.
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1).Year(), std::out_of_range);
    EXPECT_THROW(DateTime(-1).Hour(), std::out_of_range);
    // Additions saturate at both ends of the calendar and keep the kind.
    EXPECT_EQ(last.AddTicks(1), last);
    EXPECT_EQ(DateTime().AddTicks(-1), DateTime());
    // This sum does not fit in 64 bits, so a range check made on the finished sum would come too
    // late.
    EXPECT_EQ(last.AddTicks(std::numeric_limits<std::int64_t>::max()), last);
    EXPECT_EQ(DateTime().AddTicks(std::numeric_limits<std::int64_t>::min()), DateTime());
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc).AddTicks(DateTime::MaxTicks).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime().AddTicks(DateTime::MaxTicks), last);
}

// The platform rounds the added amount to whole milliseconds, half away from zero.
TEST(DateTimeTest, AddMinutesAndSecondsRoundToMilliseconds) {
    const DateTime start = At(2026, 1, 1, 12, 0, 0);
    EXPECT_EQ(start.AddMinutes(20).Ticks() - start.Ticks(), 20 * DateTime::TicksPerMinute);
    EXPECT_EQ(start.AddMinutes(1.5).Ticks() - start.Ticks(), 90 * DateTime::TicksPerSecond);
    EXPECT_EQ(start.AddMinutes(-1.5).Ticks() - start.Ticks(), -90 * DateTime::TicksPerSecond);
    EXPECT_EQ(start.AddMinutes(1e-5).Ticks() - start.Ticks(), 10'000); // 0.6 ms becomes 1 ms
    EXPECT_EQ(start.AddSeconds(0.0004).Ticks(), start.Ticks());
    EXPECT_EQ(start.AddSeconds(0.0006).Ticks() - start.Ticks(), 10'000);
    EXPECT_EQ(start.AddSeconds(-0.0006).Ticks() - start.Ticks(), -10'000);
    // 1.2344 s is 1234.4 ms, which rounds to 1234 ms, or 12,340,000 ticks.
    EXPECT_EQ(start.AddSeconds(1.2344).Ticks() - start.Ticks(), 12'340'000);
    EXPECT_EQ(start.AddMinutes(3).Kind(), DateTimeKind::Local);

    const DateTime last(DateTime::MaxTicks);
    // An hour after 23:00 would be midnight of year 10000, one tick past the end, so the result is
    // MaxTicks and not 23:59:59 exactly.
    EXPECT_EQ(At(9999, 12, 31, 23, 0, 0).AddMinutes(60), last);
    EXPECT_EQ(last.AddSeconds(1), last);
    EXPECT_EQ(DateTime().AddMinutes(-1), DateTime());
    // An amount this large fits no 64-bit integer, so the limit has to be applied while it is
    // still a double. NaN lies towards neither end and throws instead.
    EXPECT_EQ(start.AddMinutes(1e300), last);
    EXPECT_EQ(start.AddSeconds(-std::numeric_limits<double>::infinity()), DateTime());
    EXPECT_THROW(start.AddMinutes(std::nan("")), std::out_of_range);
}

TEST(DateTimeTest, AddYearsKeepsTheTimeAndClampsLeapDays) {
    // The five extra ticks are finer than a millisecond, so they show that AddYears carries the
    // time of day over unrounded.
    const DateTime leap =
        DateTime::FromCalendar(2024, 2, 29, 7, 8, 9, DateTimeKind::Utc).AddTicks(5);
    const DateTime next = leap.AddYears(1);
    EXPECT_EQ(next.ToString(Culture::Turkish), "28.02.2025 07:08:09");
    EXPECT_EQ(next.Ticks() % DateTime::TicksPerSecond, 5);
    EXPECT_EQ(next.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(leap.AddYears(4).ToString(Culture::Turkish), "29.02.2028 07:08:09");
    EXPECT_EQ(leap.AddYears(-100).ToString(Culture::Turkish), "29.02.1924 07:08:09");
    EXPECT_EQ(leap.AddYears(-101).ToString(Culture::Turkish), "28.02.1923 07:08:09");
    // Year 0 and year 10024 do not exist; both results stop at the nearest end of the calendar
    // instead of throwing.
    EXPECT_EQ(leap.AddYears(-2024), DateTime());
    EXPECT_EQ(leap.AddYears(8000), DateTime(DateTime::MaxTicks));
}

TEST(DateTimeTest, MinutesSinceKeepsTheFraction) {
    const DateTime start = At(2026, 1, 1, 12, 0, 0);
    // 90 seconds is 1.5 minutes. The sign follows the order: a time before the argument gives a
    // negative count.
    EXPECT_DOUBLE_EQ(start.AddSeconds(90).MinutesSince(start), 1.5);
    EXPECT_DOUBLE_EQ(start.MinutesSince(start.AddMinutes(20)), -20.0);
}

} // namespace
} // namespace tevik
