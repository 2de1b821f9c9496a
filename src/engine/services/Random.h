#pragma once

namespace tevik {

// Uniform random draws. Integers come from a half-open range (the upper bound is never drawn);
// floats from a closed range.
class Random {
public:
    virtual ~Random() = default;
    // An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A float in [minInclusive, maxInclusive].
    virtual float Range(float minInclusive, float maxInclusive) = 0;
};

} // namespace tevik
