#include "engine/services/SeededRandom.h"

#include <cmath>

namespace tevik {

SeededRandom::SeededRandom(std::uint64_t seed) : engine_(seed) {}

void SeededRandom::Reseed(std::uint64_t seed) {
    engine_.seed(seed);
}

// Maps the engine's 64-bit words onto the range by rejection, so every value is equally likely.
// std::uniform_int_distribution is not used: its mapping differs between standard libraries,
// and the same seed must give the same game on every platform.
int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                          static_cast<std::int64_t>(minInclusive));
    std::uint64_t word = engine_();
    // Words at or above the largest multiple of span that fits in 2^64 are drawn again. That
    // multiple is above 2^64 - span, so a word up to 2^64 - span stands without it being worked
    // out: nearly every draw saves a 64-bit division.
    if (word > std::uint64_t{0} - span) {
        const std::uint64_t rejectFrom = std::uint64_t{0} - (std::uint64_t{0} - span) % span;
        while (rejectFrom != 0 && word >= rejectFrom)
            word = engine_();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(word % span));
}

// Draws one of 2^24 + 1 evenly spaced points from 0 to 1, both ends included, and places it in
// the range with a fused multiply-add, which rounds once and so gives the same float everywhere.
float SeededRandom::Range(float minInclusive, float maxInclusive) {
    constexpr std::uint64_t Steps = std::uint64_t{1} << 24;
    constexpr std::uint64_t Points = Steps + 1;
    const std::uint64_t rejectFrom = std::uint64_t{0} - (std::uint64_t{0} - Points) % Points;
    std::uint64_t word = engine_();
    while (rejectFrom != 0 && word >= rejectFrom)
        word = engine_();
    const double fraction = static_cast<double>(word % Points) / static_cast<double>(Steps);
    const double low = minInclusive;
    const double high = maxInclusive;
    const auto value = static_cast<float>(std::fma(high - low, fraction, low));
    // Rounding to float may step just past an end; the range is closed, so pull it back.
    const float lowest = std::fmin(minInclusive, maxInclusive);
    const float highest = std::fmax(minInclusive, maxInclusive);
    return std::isnan(value) ? value : std::fmin(std::fmax(value, lowest), highest);
}

} // namespace tevik
