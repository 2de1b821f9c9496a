#pragma once

#include <cstdint>

namespace tevik {

// How a class member or array element is typed in a stream; decides whether its value is
// written inline (Primitive) or as a record of its own (everything else).
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

} // namespace tevik
