#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/services/Random.h"

namespace tevik {

// Where a draw's value came from.
enum class DrawSource { Queue, QueueFor, Seed };

// One draw as it happened: who asked, the range, the value and where it came from. Integer
// ranges are half-open, float ranges closed.
struct DrawRecord {
    std::string_view asker;
    bool isFloat = false;
    double min = 0;
    double max = 0;
    double value = 0;
    DrawSource source = DrawSource::Seed;
};

// Returns queued values first, then falls back to a seeded generator. A value queued for an
// asker ("Component.operation", or just "operation") goes to that asker's next draw, whatever
// is drawn before it; other queued values go to the next draws in order. A queued value that
// the asked range cannot hold throws std::out_of_range, so a script that expects a draw the
// code never makes is caught. Every draw is kept in a journal until taken (at most
// kJournalLimit of them; later ones are counted as dropped).
class ScriptedRandom final : public Random {
public:
    static constexpr std::size_t kJournalLimit = 100000;

    explicit ScriptedRandom(std::unique_ptr<Random> fallback);
    void QueueInt(int value);
    void QueueFloat(float value);
    // Queues a value for the next draw of `asker` only.
    void QueueIntFor(std::string asker, int value);
    void QueueFloatFor(std::string asker, float value);
    void Seed(std::uint64_t seed);
    // Values queued and not drawn yet, for any asker.
    std::size_t Pending() const { return queue_.size() + targeted_.size(); }
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;

    // The draws since the last call, and how many were dropped over the journal's limit.
    std::vector<DrawRecord> TakeDraws();
    std::size_t TakeDropped();
    // Keeping a journal costs a little on every draw; long balance runs turn it off.
    void KeepJournal(bool keep) { keepJournal_ = keep; }

private:
    using Value = std::variant<int, float>;
    struct Targeted {
        std::string asker;
        Value value;
    };
    // True when a draw is the fallback's value and nothing more: nothing is queued for anyone
    // and no journal is kept, as in a balance run, so there is nothing to look up or note.
    bool SeedOnly() const {
        return !keepJournal_ && queue_.empty() && targeted_.empty() && fallback_;
    }
    // A draw that looks for a queued value first and is noted in the journal. Kept apart from
    // Range so that the seed-only draw does not pay for the error paths' frame.
    int ScriptedDraw(int minInclusive, int maxExclusive);
    float ScriptedDraw(float minInclusive, float maxInclusive);
    // The queued value for this draw, if any, and where it came from.
    bool TakeQueued(Value& value, DrawSource& source);
    void Note(bool isFloat, double min, double max, double value, DrawSource source);

    std::deque<Value> queue_;
    std::vector<Targeted> targeted_;
    std::unique_ptr<Random> fallback_;
    std::vector<DrawRecord> journal_;
    std::size_t dropped_ = 0;
    bool keepJournal_ = true;
};

// "int" or "float", the range as "[1, 772)" or "[0.5, 2]", and the source's script word.
std::string DrawRangeText(const DrawRecord& draw);
const char* DrawSourceName(DrawSource source);

} // namespace tevik
