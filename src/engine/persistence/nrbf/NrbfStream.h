#pragma once

#include <string>
#include <vector>

#include "engine/persistence/nrbf/NrbfClassLayout.h"
#include "engine/persistence/nrbf/NrbfHeaderRecord.h"
#include "engine/persistence/nrbf/NrbfIdIndex.h"
#include "engine/persistence/nrbf/NrbfRecord.h"
#include "engine/persistence/nrbf/NrbfValue.h"

namespace tevik {

// A whole decoded stream: its header, its records in stream order, the member and element
// values of all records in one table, the class layouts the class records point into, the texts
// of Decimal values, and the object ids of the records.
struct NrbfStream {
    NrbfHeaderRecord header;
    std::vector<NrbfRecord> records;
    std::vector<NrbfValue> values;
    std::vector<NrbfClassLayout> layouts;
    std::vector<std::string> decimals;
    // Object ids to record positions, sorted.
    NrbfIdIndex objectIds;
};

} // namespace tevik
