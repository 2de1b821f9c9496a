#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/persistence/nrbf/NrbfRecordType.h"

namespace tevik {

// A single-dimensional array: BinaryArray of rank one, ArraySingleObject, ArraySingleString or
// ArraySinglePrimitive. Null runs are expanded, so `count` is the array's full length.
struct NrbfArrayRecord {
    NrbfRecordType type = NrbfRecordType::BinaryArray;
    std::int32_t objectId = 0;
    // Index into the stream's array element types.
    std::size_t elementType = 0;
    // Elements: `count` values from `first` in the stream's value table.
    std::size_t first = 0;
    std::size_t count = 0;
    std::size_t offset = 0;
};

} // namespace tevik
