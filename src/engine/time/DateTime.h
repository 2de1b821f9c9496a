#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tevik {

// What a tick count is measured against; kept with every time point and written to save files.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// The languages the game formats dates for. Any other culture formats as English.
enum class Culture { English, Turkish };

// A calendar time point in ticks of 100 ns since 0001-01-01 00:00:00, with its kind.
// The zero value is the earliest representable moment and stands for "never set".
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerDay = 24 * 60 * TicksPerMinute;
    // 9999-12-31 23:59:59.9999999, the last representable tick.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks), kind_(kind) {}
    // Builds a time point from calendar fields; fields out of range are a programming error.
    static DateTime FromCalendar(int year, int month, int day, int hour, int minute, int second,
                                 DateTimeKind kind = DateTimeKind::Local);

    // A local time that a save file marks as lying in the hour a daylight-saving change
    // repeats (its fourth kind). It is Local in every respect; it only keeps that mark, through
    // arithmetic too, so that it is written back as it was read.
    static constexpr DateTime LocalInRepeatedHour(std::int64_t ticks) {
        DateTime time(ticks, DateTimeKind::Local);
        time.repeatedHour_ = true;
        return time;
    }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    constexpr bool InRepeatedHour() const { return repeatedHour_; }

    // Whole or fractional minutes and seconds, rounded to the nearest millisecond as the
    // platform's date arithmetic does. Every addition saturates at the calendar's first and
    // last tick rather than leaving it; adding NaN throws std::out_of_range.
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddYears(int years) const;
    // The span from `earlier` to this point in minutes, with its fraction.
    double MinutesSince(DateTime earlier) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    // Formats with a custom pattern: H HH h hh m mm s ss d dd M MM yyyy, quoted literals
    // ('...'), and '/' as the culture's date separator and ':' as its time separator.
    std::string Format(std::string_view pattern, Culture culture) const;
    // The culture's default text: English "M/d/yyyy h:mm:ss AM", Turkish "d.MM.yyyy HH:mm:ss".
    std::string ToString(Culture culture) const;

    // A custom pattern read once, for a text written again and again: the list writes a finish
    // time at every addition, and Format reads its pattern afresh at every call. The pattern
    // refuses at construction what Format refuses; its texts are those Format writes.
    class Pattern {
    public:
        explicit Pattern(std::string_view pattern);
        std::string Format(DateTime time, Culture culture) const;

        // One run of the pattern, text_[at, at + count): a field's letter repeated, a
        // separator, a repeated character, or (letter '\'') the literal text a quote or a
        // backslash gives.
        struct Piece {
            char letter;
            std::size_t at;
            std::size_t count;
        };

    private:
        std::string text_;
        std::vector<Piece> pieces_;
    };

    // Time points compare by tick count alone; the kind does not take part.
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) {
        return a.ticks_ <=> b.ticks_;
    }

private:
    // This time's kind and mark at another tick count.
    constexpr DateTime WithTicks(std::int64_t ticks) const {
        DateTime time = *this;
        time.ticks_ = ticks;
        return time;
    }

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    bool repeatedHour_ = false;
};

} // namespace tevik
