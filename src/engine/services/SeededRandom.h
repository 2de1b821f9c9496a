#pragma once

#include <cstdint>
#include <random>

#include "engine/services/Random.h"

namespace tevik {

// A deterministic generator: the same seed gives the same draws on every machine.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed);
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    void Reseed(std::uint64_t seed);

private:
    std::mt19937_64 engine_;
};

} // namespace tevik
