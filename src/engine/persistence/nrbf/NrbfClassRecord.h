#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/persistence/nrbf/NrbfRecordType.h"

namespace tevik {

// One class instance: ClassWithMembersAndTypes, SystemClassWithMembersAndTypes or ClassWithId.
struct NrbfClassRecord {
    NrbfRecordType type = NrbfRecordType::ClassWithMembersAndTypes;
    std::int32_t objectId = 0;
    // The object id of the record that first stated this class; its own id when it is that record.
    std::int32_t metadataId = 0;
    // Index into the stream's class layouts.
    std::size_t layout = 0;
    // Member values in layout order: `count` values from `first` in the stream's value table.
    std::size_t first = 0;
    std::size_t count = 0;
    std::size_t offset = 0;
};

} // namespace tevik
