#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <variant>

#include "engine/services/Random.h"

namespace tevik {

// Returns queued values first, in order, then falls back to a seeded generator. A queued value
// that the asked range cannot hold throws std::out_of_range, so a script that expects a draw
// the code never makes is caught.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::unique_ptr<Random> fallback);
    void QueueInt(int value);
    void QueueFloat(float value);
    void Seed(std::uint64_t seed);
    std::size_t Pending() const { return queue_.size(); }
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;

private:
    std::deque<std::variant<int, float>> queue_;
    std::unique_ptr<Random> fallback_;
};

} // namespace tevik
