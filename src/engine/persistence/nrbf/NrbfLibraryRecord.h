#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tevik {

// Names a library (an assembly) that later class records refer to by id.
struct NrbfLibraryRecord {
    std::int32_t libraryId = 0;
    std::string name;
    std::size_t offset = 0;
};

} // namespace tevik
