#pragma once

#include <cstddef>

namespace tevik {

// Bounds on what one stream may make the reader hold, so a hostile or damaged file costs
// little memory and time. The defaults are far above any save file of the game.
struct NrbfLimits {
    std::size_t maxBytes = 16u << 20;
    std::size_t maxRecords = 100'000;
    // Records nested inside a record's members (inline value objects, inline class records).
    std::size_t maxDepth = 64;
    // Member and element slots over the whole stream; null runs count every null they stand for.
    std::size_t maxValues = 1u << 20;
};

} // namespace tevik
