#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tevik {

// Maps the ids of a stream (object or library ids) to positions. Built by appending, then
// sealed once. Writers count ids up from 1 (value objects negated), so ids usually fill a
// narrow range, which is then indexed directly; ids spread wider are sorted and searched
// instead, so hostile id patterns cost no more than a sort.
class NrbfIdIndex {
public:
    void Reserve(std::size_t count) { entries_.reserve(count); }
    void Add(std::int32_t id, std::size_t position) { entries_.emplace_back(id, position); }

    void Seal() {
        if (entries_.empty()) return;
        // Ids alone are compared, which costs less than comparing the pairs.
        std::int32_t lowest = entries_.front().first;
        std::int32_t highest = lowest;
        for (const auto& entry : entries_) {
            lowest = std::min(lowest, entry.first);
            highest = std::max(highest, entry.first);
        }
        lowest_ = lowest;
        const std::int64_t span = std::int64_t{highest} - lowest + 1;
        if (span <= 4 * static_cast<std::int64_t>(entries_.size()) + 64) {
            SealDense(static_cast<std::size_t>(span));
        } else {
            SealSorted();
        }
    }

    // The first id that was added twice, with its later position; valid once sealed.
    std::optional<std::pair<std::int32_t, std::size_t>> FirstRepeat() const { return repeat_; }

    // The position of an id; valid once sealed.
    std::optional<std::size_t> Find(std::int32_t id) const {
        if (!dense_.empty()) {
            const std::int64_t slot = std::int64_t{id} - lowest_;
            if (slot < 0 || slot >= static_cast<std::int64_t>(dense_.size()) || dense_[slot] == 0) return std::nullopt;
            return dense_[static_cast<std::size_t>(slot)] - 1;
        }
        const auto found = std::lower_bound(entries_.begin(), entries_.end(), std::pair<std::int32_t, std::size_t>(id, 0));
        if (found == entries_.end() || found->first != id) return std::nullopt;
        return found->second;
    }

private:
    // One slot per id in the range, holding the position plus one (0 for no id).
    void SealDense(std::size_t span) {
        dense_.assign(span, 0);
        for (const auto& [id, position] : entries_) {
            std::size_t& slot = dense_[static_cast<std::size_t>(std::int64_t{id} - lowest_)];
            if (slot != 0 && !repeat_) repeat_ = std::pair(id, position);
            slot = position + 1;
        }
    }

    void SealSorted() {
        std::sort(entries_.begin(), entries_.end());
        const auto repeat = std::adjacent_find(entries_.begin(), entries_.end(),
                                               [](const auto& a, const auto& b) { return a.first == b.first; });
        if (repeat != entries_.end()) repeat_ = *std::next(repeat);
    }

    std::vector<std::pair<std::int32_t, std::size_t>> entries_;
    std::vector<std::size_t> dense_;
    std::int32_t lowest_ = 0;
    std::optional<std::pair<std::int32_t, std::size_t>> repeat_;
};

} // namespace tevik
