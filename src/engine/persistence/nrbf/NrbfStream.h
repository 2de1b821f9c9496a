#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/persistence/nrbf/NrbfClassLayout.h"
#include "engine/persistence/nrbf/NrbfHeaderRecord.h"
#include "engine/persistence/nrbf/NrbfIdIndex.h"
#include "engine/persistence/nrbf/NrbfMemberType.h"
#include "engine/persistence/nrbf/NrbfRecord.h"
#include "engine/persistence/nrbf/NrbfText.h"
#include "engine/persistence/nrbf/NrbfValue.h"

namespace tevik {

// A whole decoded stream: its header, its records in stream order, the member and element
// values of all records in one table, the class layouts the class records point into, the
// element types the array records point into, a copy of the stream's bytes that the texts of
// strings and libraries point into, the texts of Decimal values, and the object ids and
// library ids of the records.
struct NrbfStream {
    NrbfHeaderRecord header;
    std::vector<NrbfRecord> records;
    std::vector<NrbfValue> values;
    std::vector<NrbfClassLayout> layouts;
    std::vector<NrbfMemberType> elementTypes;
    // A vector rather than a string, so that views into it survive moving the stream.
    std::vector<char> bytes;
    std::vector<std::string> decimals;
    // Object ids to record positions, sorted.
    NrbfIdIndex objectIds;
    // Library ids to record positions, sorted.
    NrbfIdIndex libraryIds;

    std::string_view Text(NrbfText text) const { return std::string_view(bytes.data() + text.start, text.length); }
};

} // namespace tevik
