#pragma once

#include <cstdint>
#include <variant>

#include "engine/persistence/nrbf/NrbfPrimitive.h"

namespace tevik {

// A member or element that holds nothing.
struct NrbfNull {
    friend bool operator==(NrbfNull, NrbfNull) = default;
};

// A member or element that points at another record by its object id. Records written inline
// inside a member are flattened into the table and referred to this way too.
struct NrbfReference {
    std::int32_t id = 0;
    friend bool operator==(NrbfReference, NrbfReference) = default;
};

// What one member or array element of a decoded record holds.
using NrbfValue = std::variant<NrbfNull, NrbfPrimitive, NrbfReference>;

} // namespace tevik
