#pragma once

#include <cstdint>

namespace tevik {

// The primitive value kinds of a stream. Codes 4, 17 and 18 exist in the format but never
// describe an inline value, so they are refused where a primitive is expected.
enum class NrbfPrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

} // namespace tevik
