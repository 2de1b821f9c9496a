#pragma once

#include <variant>

#include "engine/persistence/nrbf/NrbfArrayRecord.h"
#include "engine/persistence/nrbf/NrbfClassRecord.h"
#include "engine/persistence/nrbf/NrbfLibraryRecord.h"
#include "engine/persistence/nrbf/NrbfStringRecord.h"

namespace tevik {

// One entry of the flat record table. Records that carry no object of their own (nulls,
// references, boxed primitives) live inside the members of the record that holds them.
using NrbfRecord = std::variant<NrbfLibraryRecord, NrbfClassRecord, NrbfArrayRecord, NrbfStringRecord>;

} // namespace tevik
