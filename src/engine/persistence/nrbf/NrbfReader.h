#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/persistence/nrbf/NrbfByteReader.h"
#include "engine/persistence/nrbf/NrbfLimits.h"
#include "engine/persistence/nrbf/NrbfStream.h"

namespace tevik {

// Parses a whole MS-NRBF stream into a flat record table. Nesting is followed with an explicit
// work stack, never by recursion, so a deep stream cannot exhaust the call stack; every count
// and length is checked against the bytes left before anything is allocated for it. No type is
// ever loaded: class and library names are kept as text for the caller to judge.
class NrbfReader {
public:
    // Decodes `bytes`, or throws NrbfError saying what is wrong and at which byte.
    static NrbfStream Read(std::span<const std::uint8_t> bytes, const NrbfLimits& limits = {});

private:
    // A record whose member or element slots are still being filled.
    struct Frame {
        std::size_t record = 0;
        std::size_t count = 0;
    };

    NrbfReader(std::span<const std::uint8_t> bytes, const NrbfLimits& limits);

    void ReadHeader();
    void ReadBody();
    bool ReadTopLevelRecord();
    void FillNextSlot(const Frame& frame);
    void ReadSlotRecord(const Frame& frame);
    void AppendNulls(const Frame& frame, std::int64_t count, std::size_t offset);

    std::int32_t ReadObjectRecord(NrbfRecordType type, std::size_t offset);
    std::int32_t ReadClassRecord(NrbfRecordType type, std::size_t offset);
    std::int32_t ReadClassWithId(std::size_t offset);
    std::int32_t ReadArrayRecord(NrbfRecordType type, std::size_t offset);
    std::int32_t ReadBinaryArrayLength();
    std::int32_t ReadStringRecord(std::size_t offset);
    void ReadLibraryRecord(std::size_t offset);

    NrbfClassLayout ReadClassLayout();
    NrbfMemberType ReadTypeInfo(NrbfBinaryType binaryType);
    NrbfBinaryType ReadBinaryType();
    NrbfPrimitiveType ReadPrimitiveType();
    NrbfPrimitive ReadPrimitive(NrbfPrimitiveType type);
    std::int32_t ReadCount(const char* what);

    std::size_t AddRecord(NrbfRecord record, std::int32_t objectId, std::size_t offset);
    void OpenFrame(std::size_t record, std::size_t slots, std::size_t offset);
    const NrbfMemberType& SlotType(const Frame& frame) const;
    std::vector<NrbfValue>& Slots(std::size_t record);

    void CheckLinks() const;
    void CheckReference(const NrbfValue& value, std::size_t offset) const;
    void CheckLibrary(std::int32_t libraryId, std::size_t offset) const;
    void CheckTypeLibrary(const NrbfMemberType& type, std::size_t offset) const;

    NrbfByteReader cursor_;
    NrbfLimits limits_;
    NrbfStream stream_;
    std::vector<Frame> stack_;
    std::unordered_map<std::int32_t, std::size_t> objects_;
    std::unordered_map<std::int32_t, std::size_t> layoutsByObject_;
    std::unordered_map<std::int32_t, std::size_t> libraries_;
    std::size_t valuesUsed_ = 0;
};

} // namespace tevik
