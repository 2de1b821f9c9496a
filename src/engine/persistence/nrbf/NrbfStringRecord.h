#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/persistence/nrbf/NrbfText.h"

namespace tevik {

// A string object (BinaryObjectString); other records share it by its id.
struct NrbfStringRecord {
    std::int32_t objectId = 0;
    NrbfText text;
    std::size_t offset = 0;
};

} // namespace tevik
