/*
 * Serves random draws from queued values, with another generator as the fallback. Range hands a
 * draw straight to the fallback when nothing is queued and no journal is kept; otherwise
 * ScriptedDraw asks TakeQueued for a value, checks its type and range, and notes the result.
 * TakeQueued removes the value before those checks, so a refused value is gone from its queue and
 * leaves no journal record. The asker set through Random selects targeted values and is named in
 * errors and records.
 */
#include "engine/services/ScriptedRandom.h"

#include "engine/services/SeededRandom.h"
#include "engine/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <string>

namespace tevik {
namespace {

std::string IntRange(int minInclusive, int maxExclusive) {
    return "[" + std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")";
}

std::string FloatRange(float minInclusive, float maxInclusive) {
    return "[" + ShortestText(minInclusive) + ", " + ShortestText(maxInclusive) + "]";
}

// A target names an asker by its whole name or by the operation after the component's dot.
bool Names(std::string_view target, std::string_view asker) {
    // "Roll" matches "Dice.Roll", where the character before the ending is the dot at index 4, but
    // not "Dice.ReRoll". A target with its own dot must match in full. The size check keeps that
    // index from wrapping below zero.
    if (target == asker) return true;
    if (target.find('.') != std::string_view::npos || asker.size() <= target.size()) return false;
    return asker.ends_with(target) && asker[asker.size() - target.size() - 1] == '.';
}

// Names the asker at the end of an error message, when the draw has one.
std::string AskedBy(std::string_view asker) {
    return asker.empty() ? std::string() : " (asked by " + std::string(asker) + ")";
}

} // namespace

ScriptedRandom::ScriptedRandom(std::unique_ptr<Random> fallback) : fallback_(std::move(fallback)) {}

void ScriptedRandom::QueueInt(int value) {
    queue_.emplace_back(value);
}

void ScriptedRandom::QueueFloat(float value) {
    queue_.emplace_back(value);
}

void ScriptedRandom::QueueIntFor(std::string asker, int value) {
    targeted_.push_back({std::move(asker), value});
}

void ScriptedRandom::QueueFloatFor(std::string asker, float value) {
    targeted_.push_back({std::move(asker), value});
}

void ScriptedRandom::Seed(std::uint64_t seed) {
    // Only the fallback is replaced; queued values stay and are still drawn first.
    fallback_ = std::make_unique<SeededRandom>(seed);
}

bool ScriptedRandom::TakeQueued(Value& value, DrawSource& source) {
    // The search runs from the oldest entry and erase keeps the order of the rest, so several
    // values for one asker come out as they were queued.
    const auto mine = std::find_if(targeted_.begin(), targeted_.end(),
                                   [&](const Targeted& entry) { return Names(entry.asker, Asker()); });
    if (mine != targeted_.end()) {
        value = mine->value;
        source = DrawSource::QueueFor;
        targeted_.erase(mine);
        return true;
    }
    // The caller's source stays at Seed when nothing is found, which is right for the fallback's
    // value.
    if (queue_.empty()) return false;
    value = queue_.front();
    source = DrawSource::Queue;
    queue_.pop_front();
    return true;
}

// An empty range draws nothing, as in SeededRandom, so it consumes no queued value either.
int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    // This check comes first, so an empty range also leaves no journal record and does not advance
    // the fallback.
    if (maxExclusive <= minInclusive) return minInclusive;
    if (SeedOnly()) return fallback_->Range(minInclusive, maxExclusive);
    return ScriptedDraw(minInclusive, maxExclusive);
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
    if (SeedOnly()) return fallback_->Range(minInclusive, maxInclusive);
    return ScriptedDraw(minInclusive, maxInclusive);
}

int ScriptedRandom::ScriptedDraw(int minInclusive, int maxExclusive) {
    Value next;
    DrawSource source = DrawSource::Seed;
    int value = 0;
    if (!TakeQueued(next, source)) {
        if (!fallback_)
            throw std::logic_error("ScriptedRandom: int draw in " + IntRange(minInclusive, maxExclusive) +
                                   " with nothing queued and no fallback" + AskedBy(Asker()));
        value = fallback_->Range(minInclusive, maxExclusive);
    } else if (const float* queued = std::get_if<float>(&next)) {
        // A value of the wrong type is an error and is not converted, even when the number itself
        // would fit the range.
        throw std::logic_error("ScriptedRandom: queued float " + ShortestText(*queued) +
                               " met an int draw in " + IntRange(minInclusive, maxExclusive) +
                               AskedBy(Asker()));
    } else {
        value = std::get<int>(next);
        // The upper bound is excluded: for [1, 772) a queued 771 is accepted and 772 throws.
        if (value < minInclusive || value >= maxExclusive)
            throw std::out_of_range("ScriptedRandom: queued int " + std::to_string(value) +
                                    " is outside the asked range " +
                                    IntRange(minInclusive, maxExclusive) + AskedBy(Asker()));
    }
    Note(false, minInclusive, maxExclusive, value, source);
    return value;
}

float ScriptedRandom::ScriptedDraw(float minInclusive, float maxInclusive) {
    Value next;
    DrawSource source = DrawSource::Seed;
    float value = 0;
    if (!TakeQueued(next, source)) {
        if (!fallback_)
            throw std::logic_error("ScriptedRandom: float draw in " + FloatRange(minInclusive, maxInclusive) +
                                   " with nothing queued and no fallback" + AskedBy(Asker()));
        value = fallback_->Range(minInclusive, maxInclusive);
    } else if (const int* queued = std::get_if<int>(&next)) {
        throw std::logic_error("ScriptedRandom: queued int " + std::to_string(*queued) +
                               " met a float draw in " + FloatRange(minInclusive, maxInclusive) +
                               AskedBy(Asker()));
    } else {
        value = std::get<float>(next);
        // The bounds may come in either order: a draw from 2 to 0.5 accepts a queued 1.
        const float lowest = std::fmin(minInclusive, maxInclusive);
        const float highest = std::fmax(minInclusive, maxInclusive);
        if (!(value >= lowest && value <= highest)) // also refuses NaN
            throw std::out_of_range("ScriptedRandom: queued float " + ShortestText(value) +
                                    " is outside the asked range " +
                                    FloatRange(minInclusive, maxInclusive) + AskedBy(Asker()));
    }
    Note(true, minInclusive, maxInclusive, value, source);
    return value;
}

// Both kinds of draw share one record type, because a double holds every 32-bit int and every
// float exactly.
void ScriptedRandom::Note(bool isFloat, double min, double max, double value, DrawSource source) {
    if (!keepJournal_) return;
    // A full journal keeps its earliest draws and counts the later ones until TakeDraws empties
    // it.
    if (journal_.size() >= kJournalLimit) {
        ++dropped_;
        return;
    }
    journal_.push_back({Asker(), isFloat, min, max, value, source});
}

std::vector<DrawRecord> ScriptedRandom::TakeDraws() {
    // The exchange leaves an empty journal behind, so recording starts afresh. The dropped count
    // is separate and is reset only by TakeDropped.
    return std::exchange(journal_, {});
}

std::size_t ScriptedRandom::TakeDropped() {
    return std::exchange(dropped_, 0);
}

std::string DrawRangeText(const DrawRecord& draw) {
    // Casting back gives the bounds as they were asked, so the text matches the ranges in error
    // messages.
    if (draw.isFloat) return FloatRange(static_cast<float>(draw.min), static_cast<float>(draw.max));
    return IntRange(static_cast<int>(draw.min), static_cast<int>(draw.max));
}

const char* DrawSourceName(DrawSource source) {
    switch (source) {
    case DrawSource::Queue: return "queue";
    case DrawSource::QueueFor: return "queue for";
    case DrawSource::Seed: return "seed";
    }
    // Reached only by a value that is none of the enumerators.
    return "seed";
}

} // namespace tevik
