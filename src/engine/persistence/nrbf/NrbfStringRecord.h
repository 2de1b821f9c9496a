#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tevik {

// A string object (BinaryObjectString); other records share it by its id.
struct NrbfStringRecord {
    std::int32_t objectId = 0;
    std::string text;
    std::size_t offset = 0;
};

} // namespace tevik
