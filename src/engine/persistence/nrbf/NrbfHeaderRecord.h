#pragma once

#include <cstdint>

namespace tevik {

// The stream's opening record: which object is the root, and the format version (always 1.0).
struct NrbfHeaderRecord {
    std::int32_t rootId = 1;
    std::int32_t headerId = -1;
    std::int32_t majorVersion = 1;
    std::int32_t minorVersion = 0;
};

} // namespace tevik
