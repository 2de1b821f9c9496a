#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/persistence/nrbf/NrbfRecordType.h"
#include "engine/persistence/nrbf/NrbfValue.h"

namespace tevik {

// One class instance: ClassWithMembersAndTypes, SystemClassWithMembersAndTypes or ClassWithId.
struct NrbfClassRecord {
    NrbfRecordType type = NrbfRecordType::ClassWithMembersAndTypes;
    std::int32_t objectId = 0;
    // The object id of the record that first stated this class; its own id when it is that record.
    std::int32_t metadataId = 0;
    // Index into the stream's class layouts.
    std::size_t layout = 0;
    std::vector<NrbfValue> members;
    std::size_t offset = 0;
};

} // namespace tevik
