#pragma once

#include <vector>

#include "engine/persistence/nrbf/NrbfClassLayout.h"
#include "engine/persistence/nrbf/NrbfHeaderRecord.h"
#include "engine/persistence/nrbf/NrbfRecord.h"

namespace tevik {

// A whole decoded stream: its header, its records in stream order, and the class layouts the
// class records point into.
struct NrbfStream {
    NrbfHeaderRecord header;
    std::vector<NrbfRecord> records;
    std::vector<NrbfClassLayout> layouts;
};

} // namespace tevik
