#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/persistence/nrbf/NrbfByteReader.h"
#include "engine/persistence/nrbf/NrbfIdIndex.h"
#include "engine/persistence/nrbf/NrbfLayoutIndex.h"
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
    // The slot kinds of a record's class layout or array: where they start in slotKinds_, and
    // whether every slot holds a primitive, so that nothing can nest in the record.
    struct SlotKinds {
        std::size_t start = 0;
        bool allPrimitive = false;
    };

    // A record whose member or element slots are still being filled. Its values so far sit on
    // the pending stack from `base` on; nested records' values go above them and leave first.
    struct Frame {
        std::size_t record = 0;
        std::size_t count = 0;
        std::size_t filled = 0;
        std::size_t base = 0;
        // The slots' kinds: one per member for a class record, one for all elements of an array.
        SlotKinds kinds;
        bool isClass = false;
    };

    NrbfReader(std::span<const std::uint8_t> bytes, const NrbfLimits& limits);

    void ReadHeader();
    void ReadBody();
    // The two loops that read records have every call in them inlined: the calls cost more
    // than the work in most of them. Records a save file holds only a few of are read out of
    // line, so that the loops stay compact.
    [[gnu::flatten]] bool ReadTopLevelRecord();
    [[gnu::flatten]] void FillTopFrame();
    NrbfPrimitiveType SlotKind(const SlotKinds& kinds, bool isClass, std::size_t slot) const;
    void ReadSlotRecord(Frame& frame);
    std::int32_t ReadMemberReference();
    void ReadNestedRecord(Frame& frame, NrbfRecordType type, std::size_t offset);
    [[gnu::noinline]] void AppendNulls(Frame& frame, std::int64_t count, std::size_t offset);
    template <typename Value>
    void Put(Frame& frame, Value value);

    std::int32_t ReadObjectRecord(NrbfRecordType type, std::size_t offset);
    [[gnu::noinline]] std::int32_t ReadClassRecord(NrbfRecordType type, std::size_t offset);
    std::int32_t ReadClassWithId(std::size_t offset);
    std::int32_t OpenClass(NrbfRecordType type, std::int32_t objectId, std::int32_t metadataId, std::size_t layout,
                           std::size_t offset);
    [[gnu::noinline]] std::int32_t ReadArrayRecord(NrbfRecordType type, std::size_t offset);
    std::int32_t ReadBinaryArrayLength();
    std::int32_t ReadStringRecord(std::size_t offset);
    [[gnu::noinline]] void ReadLibraryRecord(std::size_t offset);
    NrbfText ReadText();

    NrbfClassLayout ReadClassLayout();
    SlotKinds AddSlotKinds(std::span<const NrbfMemberType> types);
    void ReadTypeInfo(NrbfMemberType& type);
    NrbfBinaryType ReadBinaryType();
    NrbfPrimitiveType ReadPrimitiveType();
    NrbfPrimitive ReadPrimitive(NrbfPrimitiveType type);
    [[gnu::noinline]] NrbfPrimitive ReadTextPrimitive(NrbfPrimitiveType type);
    std::int32_t ReadCount(const char* what);

    template <typename Record>
    Record& AddRecord(std::int32_t objectId, std::size_t offset);
    void OpenFrame(std::size_t count, const SlotKinds& kinds, bool isClass, std::size_t offset);
    void ReadPrimitiveSlots(std::size_t count, const SlotKinds& kinds, bool isClass);
    void PushFrame(std::size_t record, std::size_t count, const SlotKinds& kinds, bool isClass);
    void CloseFrame();
    void SetRange(std::size_t record, std::size_t first, std::size_t count);

    void CheckLinks();
    void CheckUniqueIds();
    bool AllReferencesResolve() const;
    void CheckReferences(std::size_t first, std::size_t count, std::size_t offset) const;
    void CheckLibrary(std::int32_t libraryId, std::size_t offset) const;
    void CheckTypeLibrary(const NrbfMemberType& type, std::size_t offset) const;

    NrbfByteReader cursor_;
    NrbfLimits limits_;
    NrbfStream stream_;
    std::vector<Frame> stack_;
    std::vector<NrbfValue> pending_;
    // Object ids of the records that stated a class, for the ClassWithId records that follow.
    NrbfLayoutIndex layoutIds_;
    // The ids that MemberReference records name, in stream order.
    std::vector<std::int32_t> memberReferences_;
    // What each slot holds: the primitive type of an inline value, or None for a record. Each
    // class layout adds one kind per member, each array one kind for its elements.
    std::vector<NrbfPrimitiveType> slotKinds_;
    // The slot kinds of each class layout.
    std::vector<SlotKinds> layoutKinds_;
    std::size_t valuesUsed_ = 0;
};

} // namespace tevik
