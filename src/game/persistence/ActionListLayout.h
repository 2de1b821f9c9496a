#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace tevik {

// The two list members a save file keeps beside the records: the length of the backing array
// (`_items`, at least the record count, the rest null) and the modification counter
// (`_version`, written but never consulted).
struct ActionListLayout {
    std::int32_t capacity = 0;
    std::int32_t version = 0;

    // The layout of a list filled by `count` appends to an empty list: the backing array starts
    // at four slots and doubles when full, and every append counts one modification.
    static ActionListLayout AfterAppends(std::size_t count) {
        const std::size_t capacity = count == 0 ? 0 : std::max<std::size_t>(4, std::bit_ceil(count));
        return {static_cast<std::int32_t>(capacity), static_cast<std::int32_t>(count)};
    }
};

} // namespace tevik
