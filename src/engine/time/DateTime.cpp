#include "engine/time/DateTime.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace tevik {
namespace {

// Days before each month, for common and leap years (index 12 is the year's length).
constexpr std::array<int, 13> DaysToMonth365 = {0,   31,  59,  90,  120, 151, 181,
                                                212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366 = {0,   31,  60,  91,  121, 152, 182,
                                                213, 244, 274, 305, 335, 366};

constexpr std::int64_t TicksPerMillisecond = 10'000;
// Milliseconds from 0001-01-01 to 10000-01-01; the platform refuses any addition this large.
constexpr double MaxMillis = 315'537'897'600'000.0;

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    const auto& table = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return table[static_cast<std::size_t>(month)] - table[static_cast<std::size_t>(month - 1)];
}

std::int64_t DateToTicks(int year, int month, int day) {
    const auto& table = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    const std::int64_t y = year - 1;
    const std::int64_t days =
        y * 365 + y / 4 - y / 100 + y / 400 + table[static_cast<std::size_t>(month - 1)] + day - 1;
    return days * DateTime::TicksPerDay;
}

struct CalendarDate {
    int year;
    int month;
    int day;
};

// Refuses a tick count outside the calendar, as the platform does.
void CheckInCalendar(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) {
        throw std::out_of_range("DateTime: tick count " + std::to_string(ticks) +
                                " is outside the calendar");
    }
}

// Splits a tick count into year, month and day by counting 400-, 100-, 4- and 1-year blocks,
// as the platform's calendar does.
CalendarDate TicksToDate(std::int64_t ticks) {
    CheckInCalendar(ticks);
    auto n = static_cast<int>(ticks / DateTime::TicksPerDay);
    const int y400 = n / 146097;
    n -= y400 * 146097;
    int y100 = n / 36524;
    if (y100 == 4) y100 = 3; // the last day of a 400-year block
    n -= y100 * 36524;
    const int y4 = n / 1461;
    n -= y4 * 1461;
    int y1 = n / 365;
    if (y1 == 4) y1 = 3; // the last day of a leap year
    n -= y1 * 365;
    const int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const auto& table = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    int month = (n >> 5) + 1; // a month is at most 31 days, so this never overshoots
    while (n >= table[static_cast<std::size_t>(month)])
        ++month;
    return {year, month, n - table[static_cast<std::size_t>(month - 1)] + 1};
}

// A letter run Format does not write: fractions, eras, zones, day and month names.
[[noreturn]] void RefuseSpecifier(std::string_view pattern, std::size_t at, std::size_t length) {
    throw std::invalid_argument("DateTime::Format: unsupported specifier \"" +
                                std::string(pattern.substr(at, length)) + "\" in \"" +
                                std::string(pattern) + "\"");
}

// Writes the number with at least minDigits digits, zeros in front; returns the end. Only a
// long year comes here; kept out of line so the common two-digit path stays a few instructions.
[[gnu::noinline]] char* WriteAnyNumber(char* at, int value, int minDigits) {
    std::array<char, 12> digits{};
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    const auto length = static_cast<int>(end - digits.data());
    if (length < minDigits) at = std::fill_n(at, minDigits - length, '0');
    return std::copy(digits.data(), end, at);
}

// The digits of 0 to 99, two a number: "00", "01", ... "99".
constexpr std::array<char, 200> kTwoDigits = [] {
    std::array<char, 200> digits{};
    for (std::size_t value = 0; value < 100; ++value) {
        digits[value * 2] = static_cast<char>('0' + value / 10);
        digits[value * 2 + 1] = static_cast<char>('0' + value % 10);
    }
    return digits;
}();

// Every field but a year of three or more digits is below 100, and its digits are copied from
// kTwoDigits in place: a call or a division would cost about as much as the writing.
[[gnu::always_inline]] inline char* WriteNumber(char* at, int value, int minDigits) {
    if (value < 0 || value >= 100 || minDigits > 2) return WriteAnyNumber(at, value, minDigits);
    const char* digits = &kTwoDigits[static_cast<std::size_t>(value) * 2];
    if (value >= 10 || minDigits == 2) *at++ = digits[0];
    *at++ = digits[1];
    return at;
}

// Separators and designators are a byte or two: copied by hand, not through a library call.
char* WriteText(char* at, std::string_view text) {
    for (const char c : text)
        *at++ = c;
    return at;
}

// The first UTF-8 character of a text, for the one-letter AM/PM designator "t".
constexpr std::string_view FirstCharacter(std::string_view text) {
    if (text.empty()) return text;
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return text.substr(0, length);
}

// The clock fields of a tick count inside the calendar.
struct TimeOfDay {
    int hour;
    int minute;
    int second;
};

TimeOfDay TimeOfDayOf(std::int64_t ticks) {
    const auto seconds = static_cast<int>(ticks % DateTime::TicksPerDay / DateTime::TicksPerSecond);
    return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

struct CultureInfo {
    std::string_view dateSeparator;
    std::string_view timeSeparator;
    std::string_view am;
    std::string_view pm;
    std::string_view defaultPattern;
};

// The two cultures' settings as the platform defines en-US and tr-TR.
constexpr CultureInfo kEnglish{"/", ":", "AM", "PM", "M/d/yyyy h:mm:ss tt"};
constexpr CultureInfo kTurkish{".", ":", "\xC3\x96\xC3\x96", "\xC3\x96S", "d.MM.yyyy HH:mm:ss"};

// Format writes into room for two bytes a letter of its pattern: a separator letter writes its
// separator, "t" the designator's first character and "tt" the whole designator.
constexpr bool WritesTwoBytesALetter(const CultureInfo& info) {
    return info.dateSeparator.size() <= 2 && info.timeSeparator.size() <= 2 &&
           FirstCharacter(info.am).size() <= 2 && FirstCharacter(info.pm).size() <= 2 &&
           info.am.size() <= 4 && info.pm.size() <= 4;
}
static_assert(WritesTwoBytesALetter(kEnglish) && WritesTwoBytesALetter(kTurkish));

const CultureInfo& InfoFor(Culture culture) {
    return culture == Culture::Turkish ? kTurkish : kEnglish;
}

using Piece = DateTime::Pattern::Piece;

// Reads the run of the pattern that starts at `i` and moves `i` past it. Refuses a letter run
// Format does not write (fractions, eras, zones, day and month names) and an unclosed quote.
Piece ReadPiece(std::string_view pattern, std::size_t& i) {
    const char c = pattern[i];
    if (c == '\'' || c == '"') {
        const std::size_t close = pattern.find(c, i + 1);
        if (close == std::string_view::npos) {
            throw std::invalid_argument("DateTime::Format: unterminated quote in \"" +
                                        std::string(pattern) + "\"");
        }
        const Piece quoted{'\'', i + 1, close - i - 1};
        i = close + 1;
        return quoted;
    }
    if (c == '\\') {
        if (i + 1 >= pattern.size()) {
            throw std::invalid_argument("DateTime::Format: pattern ends with a backslash");
        }
        const Piece escaped{'\'', i + 1, 1};
        i += 2;
        return escaped;
    }
    std::size_t count = 1;
    while (i + count < pattern.size() && pattern[i + count] == c)
        ++count;
    switch (c) {
    case 'd':
    case 'M':
        if (count > 2) RefuseSpecifier(pattern, i, count);
        break;
    case 'f':
    case 'F':
    case 'g':
    case 'K':
    case 'z':
    case '%':
        RefuseSpecifier(pattern, i, count);
    default:
        break;
    }
    const Piece run{c, i, count};
    i += count;
    return run;
}

// What the pieces of one text read: the culture, the clock fields, and the calendar date,
// which costs divisions a clock pattern (the list's "HH/mm/ss") never needs, so it is worked
// out at the first date letter.
struct FormatFields {
    const CultureInfo& info;
    std::int64_t ticks;
    TimeOfDay clock;
    std::optional<CalendarDate> knownDate;

    const CalendarDate& Date() {
        if (!knownDate) knownDate = TicksToDate(ticks);
        return *knownDate;
    }
};

// Writes one piece read from `pattern`; returns the end. Inlined into the loop over a
// pattern's pieces, where a call for each would cost about as much as its writing.
[[gnu::always_inline]] inline char* WritePiece(char* at, const Piece& piece, std::string_view pattern, FormatFields& fields) {
    const int width = piece.count >= 2 ? 2 : 1;
    const TimeOfDay& clock = fields.clock;
    switch (piece.letter) {
    case 'H':
        return WriteNumber(at, clock.hour, width);
    case 'h':
        return WriteNumber(at, clock.hour % 12 == 0 ? 12 : clock.hour % 12, width);
    case 'm':
        return WriteNumber(at, clock.minute, width);
    case 's':
        return WriteNumber(at, clock.second, width);
    case 'd':
        return WriteNumber(at, fields.Date().day, width);
    case 'M':
        return WriteNumber(at, fields.Date().month, width);
    case 'y': {
        const int year = fields.Date().year;
        return WriteNumber(at, piece.count <= 2 ? year % 100 : year, static_cast<int>(piece.count));
    }
    case 't': {
        const std::string_view designator = clock.hour < 12 ? fields.info.am : fields.info.pm;
        return WriteText(at, piece.count == 1 ? FirstCharacter(designator) : designator);
    }
    case '/':
        for (std::size_t k = 0; k < piece.count; ++k)
            at = WriteText(at, fields.info.dateSeparator);
        return at;
    case ':':
        for (std::size_t k = 0; k < piece.count; ++k)
            at = WriteText(at, fields.info.timeSeparator);
        return at;
    case '\'':
        return WriteText(at, pattern.substr(piece.at, piece.count));
    default:
        return std::fill_n(at, piece.count, piece.letter);
    }
}

// Writes the pieces `next` hands out (nullptr after the last) of a pattern for one time point
// inside the calendar. A date is formatted at every step of a game, so its text is written
// into a buffer and made a string once. No letter of a pattern writes more than two bytes (a
// one-letter field may take two digits, "t" a two-byte letter), so twice the pattern's length
// is room enough; the game's patterns all fit on the stack.
template <class NextPiece>
std::string WritePieces(std::int64_t ticks, Culture culture, std::string_view pattern,
                        NextPiece&& next) {
    FormatFields fields{InfoFor(culture), ticks, TimeOfDayOf(ticks), std::nullopt};
    std::array<char, 64> shortText;
    std::string longText;
    if (pattern.size() * 2 > shortText.size()) longText.resize(pattern.size() * 2);
    char* const begin = longText.empty() ? shortText.data() : longText.data();
    char* at = begin;
    while (const Piece* piece = next())
        at = WritePiece(at, *piece, pattern, fields);
    return std::string(begin, at);
}

} // namespace

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second,
                                DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        throw std::out_of_range("DateTime: no such calendar moment " + std::to_string(year) + "-" +
                                std::to_string(month) + "-" + std::to_string(day) + " " +
                                std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                                std::to_string(second));
    }
    const std::int64_t time =
        (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond;
    return DateTime(DateToTicks(year, month, day) + time, kind);
}

// Rounds to whole milliseconds half away from zero, then adds, as the platform's date arithmetic
// does; the save files and finish times depend on this exact rounding. An amount that would
// leave the calendar saturates at its first or last tick instead, so that a clock or a finish
// time near the year 9999 never stops the game. Only NaN, which no calendar holds, is refused.
static DateTime AddScaled(DateTime from, double value, double millisPerUnit) {
    if (std::isnan(value)) throw std::out_of_range("DateTime: cannot add NaN units");
    const double millis = value * millisPerUnit + (value >= 0 ? 0.5 : -0.5);
    if (millis >= MaxMillis) return from.AddTicks(DateTime::MaxTicks);
    if (millis <= -MaxMillis) return from.AddTicks(-DateTime::MaxTicks);
    return from.AddTicks(static_cast<std::int64_t>(millis) * TicksPerMillisecond);
}

DateTime DateTime::AddMinutes(double minutes) const {
    return AddScaled(*this, minutes, 60'000.0);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddScaled(*this, seconds, 1'000.0);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Both operands are checked before adding, so the sum cannot overflow.
    if (ticks > MaxTicks - ticks_) return WithTicks(MaxTicks);
    if (ticks < -ticks_) return WithTicks(0);
    return WithTicks(ticks_ + ticks);
}

DateTime DateTime::AddYears(int years) const {
    const CalendarDate date = TicksToDate(ticks_);
    if (years < -10000 || date.year + years < 1) return WithTicks(0);
    if (years > 10000 || date.year + years > 9999) return WithTicks(MaxTicks);
    const int year = date.year + years;
    // February 29 becomes February 28 in a common year.
    const int day = std::min(date.day, DaysInMonth(year, date.month));
    return WithTicks(DateToTicks(year, date.month, day) + ticks_ % TicksPerDay);
}

double DateTime::MinutesSince(DateTime earlier) const {
    // The platform's TimeSpan.TotalMinutes: ticks times the minutes in one tick.
    return static_cast<double>(ticks_ - earlier.ticks_) *
           (1.0 / static_cast<double>(TicksPerMinute));
}

int DateTime::Year() const {
    return TicksToDate(ticks_).year;
}
int DateTime::Month() const {
    return TicksToDate(ticks_).month;
}
int DateTime::Day() const {
    return TicksToDate(ticks_).day;
}

int DateTime::Hour() const {
    CheckInCalendar(ticks_);
    return TimeOfDayOf(ticks_).hour;
}

int DateTime::Minute() const {
    CheckInCalendar(ticks_);
    return TimeOfDayOf(ticks_).minute;
}

int DateTime::Second() const {
    CheckInCalendar(ticks_);
    return TimeOfDayOf(ticks_).second;
}

std::string DateTime::Format(std::string_view pattern, Culture culture) const {
    CheckInCalendar(ticks_);
    Piece read{};
    std::size_t i = 0;
    return WritePieces(ticks_, culture, pattern, [&]() -> const Piece* {
        if (i >= pattern.size()) return nullptr;
        read = ReadPiece(pattern, i);
        return &read;
    });
}

DateTime::Pattern::Pattern(std::string_view pattern) : text_(pattern) {
    std::size_t i = 0;
    while (i < text_.size())
        pieces_.push_back(ReadPiece(text_, i));
}

std::string DateTime::Pattern::Format(DateTime time, Culture culture) const {
    CheckInCalendar(time.ticks_);
    auto next = pieces_.begin();
    return WritePieces(time.ticks_, culture, text_, [&]() -> const Piece* {
        return next == pieces_.end() ? nullptr : &*next++;
    });
}

std::string DateTime::ToString(Culture culture) const {
    return Format(InfoFor(culture).defaultPattern, culture);
}

} // namespace tevik
