#include "engine/services/ScriptedRandom.h"

#include "engine/services/SeededRandom.h"
#include "engine/text/NumberText.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace tevik {

ScriptedRandom::ScriptedRandom(std::unique_ptr<Random> fallback) : fallback_(std::move(fallback)) {}

void ScriptedRandom::QueueInt(int value) {
    queue_.emplace_back(value);
}

void ScriptedRandom::QueueFloat(float value) {
    queue_.emplace_back(value);
}

void ScriptedRandom::Seed(std::uint64_t seed) {
    fallback_ = std::make_unique<SeededRandom>(seed);
}

// An empty range draws nothing, as in SeededRandom, so it consumes no queued value either.
int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::string range =
        "[" + std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")";
    if (queue_.empty()) {
        if (!fallback_)
            throw std::logic_error("ScriptedRandom: int draw in " + range +
                                   " with nothing queued and no fallback");
        return fallback_->Range(minInclusive, maxExclusive);
    }
    const auto next = queue_.front();
    queue_.pop_front();
    if (const float* queued = std::get_if<float>(&next)) {
        throw std::logic_error("ScriptedRandom: queued float " + ShortestText(*queued) +
                               " met an int draw in " + range);
    }
    const int value = std::get<int>(next);
    if (value < minInclusive || value >= maxExclusive) {
        throw std::out_of_range("ScriptedRandom: queued int " + std::to_string(value) +
                                " is outside the asked range " + range);
    }
    return value;
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
    const std::string range = "[" + ShortestText(minInclusive) + ", " + ShortestText(maxInclusive) + "]";
    if (queue_.empty()) {
        if (!fallback_)
            throw std::logic_error("ScriptedRandom: float draw in " + range +
                                   " with nothing queued and no fallback");
        return fallback_->Range(minInclusive, maxInclusive);
    }
    const auto next = queue_.front();
    queue_.pop_front();
    if (const int* queued = std::get_if<int>(&next)) {
        throw std::logic_error("ScriptedRandom: queued int " + std::to_string(*queued) +
                               " met a float draw in " + range);
    }
    const float value = std::get<float>(next);
    const float lowest = std::fmin(minInclusive, maxInclusive);
    const float highest = std::fmax(minInclusive, maxInclusive);
    if (!(value >= lowest && value <= highest)) { // also refuses NaN
        throw std::out_of_range("ScriptedRandom: queued float " + ShortestText(value) +
                                " is outside the asked range " + range);
    }
    return value;
}

} // namespace tevik
