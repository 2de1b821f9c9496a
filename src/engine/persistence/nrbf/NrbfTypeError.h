#pragma once

#include "engine/persistence/nrbf/NrbfError.h"

namespace tevik {

// A well-formed stream whose objects are not the shape the caller asked for, such as a file
// whose root is a date-time where a list was expected. The message names what was found.
class NrbfTypeError : public NrbfError {
public:
    using NrbfError::NrbfError;
};

} // namespace tevik
