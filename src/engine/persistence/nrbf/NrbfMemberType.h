#pragma once

#include <cstdint>
#include <string>

#include "engine/persistence/nrbf/NrbfBinaryType.h"
#include "engine/persistence/nrbf/NrbfPrimitiveType.h"

namespace tevik {

// The declared type of a class member or of an array's elements, as a stream states it.
struct NrbfMemberType {
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    // For Primitive and PrimitiveArray.
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::None;
    // For SystemClass and Class: the type's name as written, loaded by nobody.
    std::string className;
    // For Class: the library record the type belongs to.
    std::int32_t libraryId = 0;

    friend bool operator==(const NrbfMemberType&, const NrbfMemberType&) = default;
};

} // namespace tevik
