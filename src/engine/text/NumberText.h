#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tevik {

// Numbers as text the way every build of the game writes and reads them, the browser's
// included: its C++ library has no floating-point std::to_chars/from_chars nor std::bit_cast.

// The shortest text that reads back as the same value, in the form std::to_chars gives without
// a format: plain or with an exponent, whichever is shorter ("0.25", "1e+20", "-0", "inf").
std::string ShortestText(float value);
std::string ShortestText(double value);

// The whole text as a float in the form std::from_chars accepts ("1.5", "-2e3", "inf"; no
// sign "+", space or hex), or nothing when it is not one or out of the float's range.
std::optional<float> ParseFloat(std::string_view text);

// The float's bit pattern, for exact comparisons and hashing.
std::uint32_t FloatBits(float value);

} // namespace tevik
