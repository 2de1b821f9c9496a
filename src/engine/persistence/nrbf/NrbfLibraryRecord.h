#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/persistence/nrbf/NrbfText.h"

namespace tevik {

// Names a library (an assembly) that later class records refer to by id.
struct NrbfLibraryRecord {
    std::int32_t libraryId = 0;
    NrbfText name;
    std::size_t offset = 0;
};

} // namespace tevik
