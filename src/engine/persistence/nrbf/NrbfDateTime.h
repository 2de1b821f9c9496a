#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"

namespace tevik {

// The format's 64-bit date-time: ticks in the low 62 bits, kind in the top two. Kind 3 is a
// local time that fell in the hour a daylight-saving change repeats; it reads as Local and
// keeps that mark, so it is written back as kind 3.
class NrbfDateTime {
public:
    static constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;

    static constexpr std::uint64_t ToDateData(DateTime time) {
        const std::uint64_t kind = time.InRepeatedHour() ? 3 : static_cast<std::uint64_t>(time.Kind());
        return static_cast<std::uint64_t>(time.Ticks()) | (kind << 62);
    }

    // The time point a date-data value stands for; false when its ticks pass the last date.
    static constexpr bool FromDateData(std::uint64_t dateData, DateTime& time) {
        const auto ticks = static_cast<std::int64_t>(dateData & TicksMask);
        if (ticks > DateTime::MaxTicks) return false;
        const auto bits = static_cast<std::uint8_t>(dateData >> 62);
        const DateTimeKind kind = bits == 0 ? DateTimeKind::Unspecified
                                  : bits == 1 ? DateTimeKind::Utc
                                              : DateTimeKind::Local;
        time = bits == 3 ? DateTime::LocalInRepeatedHour(ticks) : DateTime(ticks, kind);
        return true;
    }
};

} // namespace tevik
