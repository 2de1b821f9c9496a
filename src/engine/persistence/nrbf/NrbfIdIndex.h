#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tevik {

// Maps the ids of a stream (object or library ids) to positions. Built by appending, then
// sealed once by sorting: one allocation for the whole stream where a hash map would make one
// per entry, and lookups by binary search stay cheap even for hostile id patterns.
class NrbfIdIndex {
public:
    void Reserve(std::size_t count) { entries_.reserve(count); }
    void Add(std::int32_t id, std::size_t position) { entries_.emplace_back(id, position); }

    // Sorts by id, entries of one id in the order they were added.
    void Seal() { std::sort(entries_.begin(), entries_.end()); }

    // The first id that was added twice, with its later position; valid once sealed.
    std::optional<std::pair<std::int32_t, std::size_t>> FirstRepeat() const {
        const auto repeat = std::adjacent_find(entries_.begin(), entries_.end(),
                                               [](const auto& a, const auto& b) { return a.first == b.first; });
        if (repeat == entries_.end()) return std::nullopt;
        return *std::next(repeat);
    }

    // The position of an id; valid once sealed.
    std::optional<std::size_t> Find(std::int32_t id) const {
        const auto found = std::lower_bound(entries_.begin(), entries_.end(), std::pair<std::int32_t, std::size_t>(id, 0));
        if (found == entries_.end() || found->first != id) return std::nullopt;
        return found->second;
    }

private:
    std::vector<std::pair<std::int32_t, std::size_t>> entries_;
};

} // namespace tevik
