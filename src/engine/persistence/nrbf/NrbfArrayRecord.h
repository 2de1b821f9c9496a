#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/persistence/nrbf/NrbfMemberType.h"
#include "engine/persistence/nrbf/NrbfRecordType.h"
#include "engine/persistence/nrbf/NrbfValue.h"

namespace tevik {

// A single-dimensional array: BinaryArray of rank one, ArraySingleObject, ArraySingleString or
// ArraySinglePrimitive. Null runs are expanded, so `elements` has the array's full length.
struct NrbfArrayRecord {
    NrbfRecordType type = NrbfRecordType::BinaryArray;
    std::int32_t objectId = 0;
    NrbfMemberType elementType;
    std::vector<NrbfValue> elements;
    std::size_t offset = 0;
};

} // namespace tevik
