#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/time/DateTime.h"

namespace tevik {

// Maps a timestamp file onto a time point: one boxed platform date-time with the members
// "ticks" and "dateData".
class DateTimeCodec {
public:
    static std::vector<std::uint8_t> Encode(DateTime time);
    // Takes "dateData" when present, else "ticks"; throws NrbfTypeError for any other root or a
    // date-time with neither, NrbfError for a damaged stream or a tick count past the last date.
    static DateTime Decode(std::span<const std::uint8_t> bytes);
};

} // namespace tevik
