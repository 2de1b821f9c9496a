#include "engine/persistence/nrbf/NrbfReader.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/persistence/nrbf/NrbfError.h"

namespace tevik {
namespace {

constexpr std::size_t variableSize = 0xFF;

// Byte size of each primitive code: 0 for codes that are no inline primitive, `variableSize`
// for Char (UTF-8) and Decimal (text).
constexpr std::uint8_t primitiveSizes[] = {0, 1, 1, variableSize, 0, variableSize, 8, 2, 4, 8,
                                           1, 4, 8, 8, 2, 4, 8};

// Which primitive codes are signed numbers: SByte, Int16, Int32 and Int64.
constexpr bool primitiveSigned[] = {false, false, false, false, false, false, false, true, true,
                                    true,  true,  false, false, false, false, false, false};

// Enough for the nesting, the values in flight and the classes of a save file.
constexpr std::size_t typicalDepth = 16;
constexpr std::size_t typicalPending = 256;
constexpr std::size_t typicalLayouts = 16;
constexpr std::size_t typicalSlotKinds = 128;

// Adds one part of an error message: text as it stands, a number in decimal.
void AppendPart(std::string& message, const char* text) { message += text; }
void AppendPart(std::string& message, std::int64_t number) { message += std::to_string(number); }

// Throws an NrbfError at `offset` whose message is `parts` in order. Out of line and cold, so
// that the checks calling it stay small enough to be inlined where they are used.
template <typename... Parts>
[[noreturn, gnu::cold, gnu::noinline]] void Fail(std::size_t offset, const Parts&... parts) {
    std::string message;
    (AppendPart(message, parts), ...);
    throw NrbfError(message, offset);
}

std::int64_t Number(std::size_t value) { return static_cast<std::int64_t>(value); }

// Widens the low `size` bytes of `bits` to 64 bits, keeping the sign.
std::uint64_t SignExtend(std::uint64_t bits, std::size_t size) {
    const unsigned shift = static_cast<unsigned>(64 - 8 * size);
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(bits << shift) >> shift);
}

} // namespace

NrbfStream NrbfReader::Read(std::span<const std::uint8_t> bytes, const NrbfLimits& limits) {
    NrbfReader reader(bytes, limits);
    reader.ReadHeader();
    reader.ReadBody();
    reader.CheckLinks();
    return std::move(reader.stream_);
}

NrbfReader::NrbfReader(std::span<const std::uint8_t> bytes, const NrbfLimits& limits)
    : cursor_(bytes), limits_(limits) {
    if (bytes.size() > limits_.maxBytes) {
        Fail(0, "stream of ", Number(bytes.size()), " bytes is over the limit of ", Number(limits_.maxBytes));
    }
    // The smallest object record takes more than eight bytes, so this is never too little by
    // much and never more than the stream could fill.
    const std::size_t expected = std::min(bytes.size() / 8, limits_.maxRecords);
    stream_.records.reserve(expected);
    stream_.objectIds.Reserve(expected);
    // Every value but a null run takes a byte or more, and a MemberReference five.
    stream_.values.reserve(std::min(bytes.size(), limits_.maxValues));
    memberReferences_.reserve(bytes.size() / 5);
    // Texts are kept where they stand in a copy of the bytes, made once rather than text by text.
    const auto* text = reinterpret_cast<const char*>(bytes.data());
    stream_.bytes.assign(text, text + bytes.size());
    // Room for what a save file holds at once, so that none of these grows while one is read.
    stack_.reserve(std::min({bytes.size(), limits_.maxDepth, typicalDepth}));
    pending_.reserve(std::min(bytes.size(), typicalPending));
    stream_.layouts.reserve(std::min(bytes.size(), typicalLayouts));
    layoutKinds_.reserve(std::min(bytes.size(), typicalLayouts));
    slotKinds_.reserve(std::min(bytes.size(), typicalSlotKinds));
}

// The stream must open with a serialization header of format version 1.0.
void NrbfReader::ReadHeader() {
    if (cursor_.ReadByte() != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
        Fail(0, "stream does not start with a serialization header");
    }
    NrbfHeaderRecord& header = stream_.header;
    header.rootId = cursor_.ReadInt32();
    header.headerId = cursor_.ReadInt32();
    const std::size_t versionOffset = cursor_.Offset();
    header.majorVersion = cursor_.ReadInt32();
    header.minorVersion = cursor_.ReadInt32();
    if (header.majorVersion != 1 || header.minorVersion != 0) {
        Fail(versionOffset, "format version ", header.majorVersion, ".", header.minorVersion, " is not 1.0");
    }
}

// The main loop: reads a top-level record, then fills the slots of the records it opened, the
// innermost first, until none is open; and so on until the message end.
void NrbfReader::ReadBody() {
    while (ReadTopLevelRecord()) {
        while (!stack_.empty()) FillTopFrame();
    }
    if (!cursor_.AtEnd()) Fail(cursor_.Offset(), "data follows the message end");
}

// Reads one record outside any other record; returns false at the message end.
bool NrbfReader::ReadTopLevelRecord() {
    const std::size_t offset = cursor_.Offset();
    const auto type = static_cast<NrbfRecordType>(cursor_.ReadByte());
    switch (type) {
    case NrbfRecordType::MessageEnd: return false;
    case NrbfRecordType::BinaryLibrary: ReadLibraryRecord(offset); return true;
    case NrbfRecordType::BinaryObjectString: ReadStringRecord(offset); return true;
    default: ReadObjectRecord(type, offset); return true;
    }
}

// Fills the innermost open record's slots until it is complete, and closes it then; stops
// early when a slot's record opens slots of its own, which are innermost now.
// The frame is used in place: a copy would reload the words just written by PushFrame.
void NrbfReader::FillTopFrame() {
    const std::size_t depth = stack_.size();
    Frame& frame = stack_.back();
    while (frame.filled < frame.count) {
        const NrbfPrimitiveType primitive = SlotKind(frame.kinds, frame.isClass, frame.filled);
        if (primitive != NrbfPrimitiveType::None) {
            Put(frame, ReadPrimitive(primitive));
            continue;
        }
        ReadSlotRecord(frame);
        // A nested record was opened: `frame` may have moved and is not innermost any more.
        if (stack_.size() != depth) return;
    }
    CloseFrame();
}

// The primitive type a slot holds inline, or None when it holds a record.
NrbfPrimitiveType NrbfReader::SlotKind(const SlotKinds& kinds, bool isClass, std::size_t slot) const {
    return slotKinds_[kinds.start + (isClass ? slot : 0)];
}

// Fills the frame's next slot, built in place. The value comes by value, in registers: one
// just written to memory and read back at once would stall.
template <typename Value>
void NrbfReader::Put(Frame& frame, Value value) {
    pending_.emplace_back(std::in_place_type<Value>, value);
    ++frame.filled;
}

// Reads the record that stands in a non-primitive slot. Library records may come before it
// (writers emit them just ahead of the first class that needs them) and fill no slot.
void NrbfReader::ReadSlotRecord(Frame& frame) {
    const std::size_t offset = cursor_.Offset();
    const auto type = static_cast<NrbfRecordType>(cursor_.ReadByte());
    switch (type) {
    case NrbfRecordType::BinaryLibrary: ReadLibraryRecord(offset); return;
    case NrbfRecordType::ObjectNull: Put(frame, NrbfNull{}); return;
    case NrbfRecordType::ObjectNullMultiple256: AppendNulls(frame, cursor_.ReadByte(), offset); return;
    case NrbfRecordType::ObjectNullMultiple: AppendNulls(frame, cursor_.ReadInt32(), offset); return;
    case NrbfRecordType::MemberReference: Put(frame, NrbfReference{ReadMemberReference()}); return;
    case NrbfRecordType::MemberPrimitiveTyped: Put(frame, ReadPrimitive(ReadPrimitiveType())); return;
    case NrbfRecordType::BinaryObjectString: Put(frame, NrbfReference{ReadStringRecord(offset)}); return;
    case NrbfRecordType::MessageEnd:
    case NrbfRecordType::SerializedStreamHeader:
        Fail(offset, "record type ", static_cast<int>(type), " inside an unfinished record");
    default: ReadNestedRecord(frame, type, offset); return;
    }
}

// The id a MemberReference record refers to, noted for the check that it is in the stream.
std::int32_t NrbfReader::ReadMemberReference() {
    const std::int32_t id = cursor_.ReadInt32();
    memberReferences_.push_back(id);
    return id;
}

// A class or array record standing inside a slot. The slot is taken before the record's own
// slots open above it, and gets the record's id once that is read.
void NrbfReader::ReadNestedRecord(Frame& frame, NrbfRecordType type, std::size_t offset) {
    const std::size_t slot = pending_.size();
    Put(frame, NrbfNull{});
    // Opening the nested record may move the frames, so `frame` is not used past this point.
    const std::int32_t id = ReadObjectRecord(type, offset);
    pending_[slot].emplace<NrbfReference>(NrbfReference{id});
}

// Null runs stand only in arrays and may not run past the array's end.
void NrbfReader::AppendNulls(Frame& frame, std::int64_t count, std::size_t offset) {
    if (frame.isClass) Fail(offset, "null run in a class member");
    const std::size_t left = frame.count - frame.filled;
    if (count < 1 || static_cast<std::uint64_t>(count) > left) {
        Fail(offset, "null run of ", count, " does not fit the ", Number(left), " elements left");
    }
    // A value made without one is a null.
    pending_.resize(pending_.size() + static_cast<std::size_t>(count));
    frame.filled += static_cast<std::size_t>(count);
}

// Reads a class or array record into the table and opens its slots; returns its object id.
std::int32_t NrbfReader::ReadObjectRecord(NrbfRecordType type, std::size_t offset) {
    switch (type) {
    case NrbfRecordType::ClassWithMembersAndTypes:
    case NrbfRecordType::SystemClassWithMembersAndTypes: return ReadClassRecord(type, offset);
    case NrbfRecordType::ClassWithId: return ReadClassWithId(offset);
    case NrbfRecordType::BinaryArray:
    case NrbfRecordType::ArraySingleObject:
    case NrbfRecordType::ArraySingleString:
    case NrbfRecordType::ArraySinglePrimitive: return ReadArrayRecord(type, offset);
    case NrbfRecordType::ClassWithMembers:
    case NrbfRecordType::SystemClassWithMembers:
        // Without member types the values cannot be parsed unless the class were loaded.
        Fail(offset, "class record without member types is not supported");
    case NrbfRecordType::MethodCall:
    case NrbfRecordType::MethodReturn: Fail(offset, "remoting call records are not supported");
    default:
        Fail(offset, "record type ", static_cast<int>(type), " is unknown or out of place");
    }
}

std::int32_t NrbfReader::ReadClassRecord(NrbfRecordType type, std::size_t offset) {
    const std::int32_t objectId = cursor_.ReadInt32();
    NrbfClassLayout layout = ReadClassLayout();
    if (type == NrbfRecordType::ClassWithMembersAndTypes) layout.libraryId = cursor_.ReadInt32();
    const std::size_t layoutIndex = stream_.layouts.size();
    layoutKinds_.push_back(AddSlotKinds(layout.memberTypes));
    stream_.layouts.push_back(std::move(layout));
    layoutIds_.Add(objectId, layoutIndex);
    return OpenClass(type, objectId, objectId, layoutIndex, offset);
}

// A class already stated earlier in the stream, referred to by that record's object id.
std::int32_t NrbfReader::ReadClassWithId(std::size_t offset) {
    const std::int32_t objectId = cursor_.ReadInt32();
    const std::int32_t metadataId = cursor_.ReadInt32();
    const auto layout = layoutIds_.Find(metadataId);
    if (!layout) Fail(offset, "class record refers to unknown class metadata ", metadataId);
    return OpenClass(NrbfRecordType::ClassWithId, objectId, metadataId, *layout, offset);
}

// Adds a class record to the table and opens a slot for each member of its layout.
std::int32_t NrbfReader::OpenClass(NrbfRecordType type, std::int32_t objectId, std::int32_t metadataId,
                                   std::size_t layout, std::size_t offset) {
    NrbfClassRecord& record = AddRecord<NrbfClassRecord>(objectId, offset);
    record.type = type;
    record.objectId = objectId;
    record.metadataId = metadataId;
    record.layout = layout;
    OpenFrame(stream_.layouts[layout].memberNames.size(), layoutKinds_[layout], true, offset);
    return objectId;
}

std::int32_t NrbfReader::ReadArrayRecord(NrbfRecordType type, std::size_t offset) {
    const std::int32_t objectId = cursor_.ReadInt32();
    const std::int32_t length = type == NrbfRecordType::BinaryArray ? ReadBinaryArrayLength() : ReadCount("array length");
    NrbfMemberType elementType;
    if (type == NrbfRecordType::BinaryArray) elementType.binaryType = ReadBinaryType();
    if (type == NrbfRecordType::ArraySingleString) elementType.binaryType = NrbfBinaryType::String;
    if (type == NrbfRecordType::ArraySinglePrimitive) elementType.binaryType = NrbfBinaryType::Primitive;
    ReadTypeInfo(elementType);
    if (elementType.binaryType == NrbfBinaryType::Primitive) {
        const std::size_t size = primitiveSizes[static_cast<std::size_t>(elementType.primitiveType)];
        cursor_.Require(static_cast<std::size_t>(length) * (size == variableSize ? 1 : size), "primitive array");
    }
    NrbfArrayRecord& record = AddRecord<NrbfArrayRecord>(objectId, offset);
    record.type = type;
    record.objectId = objectId;
    record.elementType = stream_.elementTypes.size();
    const SlotKinds kinds = AddSlotKinds(std::span(&elementType, 1));
    stream_.elementTypes.push_back(std::move(elementType));
    OpenFrame(static_cast<std::size_t>(length), kinds, false, offset);
    return objectId;
}

// The shape part of a BinaryArray. Only one-dimensional arrays are taken (with or without a
// lower bound, plain or jagged); many-dimensional ones never hold what the game saves.
std::int32_t NrbfReader::ReadBinaryArrayLength() {
    const std::size_t offset = cursor_.Offset();
    const std::uint8_t shape = cursor_.ReadByte();
    const std::int32_t rank = cursor_.ReadInt32();
    constexpr std::uint8_t single = 0, jagged = 1, singleOffset = 3, jaggedOffset = 4;
    const bool oneDimension = shape == single || shape == jagged || shape == singleOffset || shape == jaggedOffset;
    if (!oneDimension || rank != 1) {
        Fail(offset, "array of shape ", shape, " and rank ", rank, " is not supported");
    }
    const std::int32_t length = ReadCount("array length");
    if (shape == singleOffset || shape == jaggedOffset) cursor_.ReadInt32();
    return length;
}

std::int32_t NrbfReader::ReadStringRecord(std::size_t offset) {
    const std::int32_t objectId = cursor_.ReadInt32();
    const NrbfText text = ReadText();
    NrbfStringRecord& record = AddRecord<NrbfStringRecord>(objectId, offset);
    record.objectId = objectId;
    record.text = text;
    return objectId;
}

void NrbfReader::ReadLibraryRecord(std::size_t offset) {
    const std::int32_t libraryId = cursor_.ReadInt32();
    const NrbfText name = ReadText();
    stream_.libraryIds.Add(libraryId, stream_.records.size());
    NrbfLibraryRecord& record = AddRecord<NrbfLibraryRecord>(0, offset);
    record.libraryId = libraryId;
    record.name = name;
}

// Reads a string, noting where it stands in the bytes.
NrbfText NrbfReader::ReadText() {
    const std::size_t length = cursor_.ReadStringView().size();
    return {cursor_.Offset() - length, length};
}

// Class name, member names, then the member types: one code per member followed by the extra
// information each code needs.
NrbfClassLayout NrbfReader::ReadClassLayout() {
    NrbfClassLayout layout;
    layout.name = cursor_.ReadString();
    const std::int32_t count = ReadCount("member count");
    // Each member needs at least a name length byte and a type code byte.
    cursor_.Require(static_cast<std::size_t>(count) * 2, "member list");
    layout.memberNames.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) layout.memberNames.push_back(cursor_.ReadString());
    layout.memberTypes.resize(static_cast<std::size_t>(count));
    for (NrbfMemberType& type : layout.memberTypes) type.binaryType = ReadBinaryType();
    for (NrbfMemberType& type : layout.memberTypes) ReadTypeInfo(type);
    return layout;
}

// Notes what the slots of these types hold.
NrbfReader::SlotKinds NrbfReader::AddSlotKinds(std::span<const NrbfMemberType> types) {
    SlotKinds kinds{slotKinds_.size(), true};
    for (const NrbfMemberType& type : types) {
        const bool isPrimitive = type.binaryType == NrbfBinaryType::Primitive;
        slotKinds_.push_back(isPrimitive ? type.primitiveType : NrbfPrimitiveType::None);
        kinds.allPrimitive = kinds.allPrimitive && isPrimitive;
    }
    return kinds;
}

// Reads what a type's code calls for after it: a primitive type, or a class name and library.
void NrbfReader::ReadTypeInfo(NrbfMemberType& type) {
    switch (type.binaryType) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray: type.primitiveType = ReadPrimitiveType(); break;
    case NrbfBinaryType::SystemClass: type.className = cursor_.ReadString(); break;
    case NrbfBinaryType::Class:
        type.className = cursor_.ReadString();
        type.libraryId = cursor_.ReadInt32();
        break;
    default: break;
    }
}

NrbfBinaryType NrbfReader::ReadBinaryType() {
    const std::size_t offset = cursor_.Offset();
    const std::uint8_t code = cursor_.ReadByte();
    if (code > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
        Fail(offset, "member type code ", code, " is unknown");
    }
    return static_cast<NrbfBinaryType>(code);
}

NrbfPrimitiveType NrbfReader::ReadPrimitiveType() {
    const std::size_t offset = cursor_.Offset();
    const std::uint8_t code = cursor_.ReadByte();
    if (code >= std::size(primitiveSizes) || primitiveSizes[code] == 0) {
        Fail(offset, "primitive type code ", code, " is unknown");
    }
    return static_cast<NrbfPrimitiveType>(code);
}

// Reads a primitive of a type that ReadPrimitiveType has accepted.
NrbfPrimitive NrbfReader::ReadPrimitive(NrbfPrimitiveType type) {
    const auto code = static_cast<std::size_t>(type);
    const std::size_t size = primitiveSizes[code];
    if (size == variableSize) return ReadTextPrimitive(type);
    const std::size_t offset = cursor_.Offset();
    NrbfPrimitive value{type, cursor_.ReadUnsigned(size)};
    if (primitiveSigned[code]) value.bits = SignExtend(value.bits, size);
    // Writers only ever emit 0 and 1; anything else is damage, not a truth value.
    if (type == NrbfPrimitiveType::Boolean && value.bits > 1) {
        Fail(offset, "Boolean byte ", static_cast<std::int64_t>(value.bits), " is neither 0 nor 1");
    }
    return value;
}

// The two primitives written as text: Char as one UTF-8 character, Decimal as its digits.
NrbfPrimitive NrbfReader::ReadTextPrimitive(NrbfPrimitiveType type) {
    if (type == NrbfPrimitiveType::Char) return {type, cursor_.ReadChar()};
    stream_.decimals.push_back(cursor_.ReadString());
    return {type, stream_.decimals.size() - 1};
}

std::int32_t NrbfReader::ReadCount(const char* what) {
    const std::size_t offset = cursor_.Offset();
    const std::int32_t count = cursor_.ReadInt32();
    if (count < 0) Fail(offset, what, " ", count, " is negative");
    return count;
}

// Appends an empty record of type `Record` within the record budget, indexing its object id
// unless it is a library, which has none; the caller fills it in where it stands.
template <typename Record>
Record& NrbfReader::AddRecord(std::int32_t objectId, std::size_t offset) {
    if (stream_.records.size() >= limits_.maxRecords) {
        Fail(offset, "more than ", Number(limits_.maxRecords), " records");
    }
    if constexpr (!std::is_same_v<Record, NrbfLibraryRecord>) {
        // Id 0 never names an object: writers count from 1, and value objects use negative ids.
        if (objectId == 0) Fail(offset, "object id 0 is not valid");
        stream_.objectIds.Add(objectId, stream_.records.size());
    }
    auto& record = std::get<Record>(stream_.records.emplace_back(std::in_place_type<Record>));
    record.offset = offset;
    return record;
}

// Opens the slots of the record just added, within the nesting and value budgets. A record
// without slots is complete at once, and so is one of primitives only, read where it stands.
void NrbfReader::OpenFrame(std::size_t count, const SlotKinds& kinds, bool isClass, std::size_t offset) {
    if (count > limits_.maxValues - valuesUsed_) {
        Fail(offset, "record with ", Number(count), " slots is over the value limit");
    }
    valuesUsed_ += count;
    const std::size_t record = stream_.records.size() - 1;
    if (count == 0) {
        SetRange(record, stream_.values.size(), 0);
        return;
    }
    if (stack_.size() >= limits_.maxDepth) Fail(offset, "records nest deeper than ", Number(limits_.maxDepth));
    if (kinds.allPrimitive) {
        SetRange(record, stream_.values.size(), count);
        ReadPrimitiveSlots(count, kinds, isClass);
        return;
    }
    PushFrame(record, count, kinds, isClass);
}

// Makes a record the innermost open one. The frame is filled in where it stands: one copied in
// whole would be read back at once, word by word, which stalls.
void NrbfReader::PushFrame(std::size_t record, std::size_t count, const SlotKinds& kinds, bool isClass) {
    Frame& frame = stack_.emplace_back();
    frame.record = record;
    frame.count = count;
    frame.base = pending_.size();
    frame.kinds = kinds;
    frame.isClass = isClass;
}

// Reads the slots of a record of primitives only straight into the value table: nothing can
// nest in it, so it needs no frame.
void NrbfReader::ReadPrimitiveSlots(std::size_t count, const SlotKinds& kinds, bool isClass) {
    for (std::size_t slot = 0; slot < count; ++slot) {
        stream_.values.emplace_back(ReadPrimitive(SlotKind(kinds, isClass, slot)));
    }
}

// Moves a finished record's values from the pending stack to the stream's value table.
void NrbfReader::CloseFrame() {
    const Frame& frame = stack_.back();
    const auto begin = pending_.begin() + static_cast<std::ptrdiff_t>(frame.base);
    SetRange(frame.record, stream_.values.size(), frame.count);
    stream_.values.insert(stream_.values.end(), begin, pending_.end());
    pending_.erase(begin, pending_.end());
    stack_.pop_back();
}

// Notes where a record's values stand in the value table.
void NrbfReader::SetRange(std::size_t record, std::size_t first, std::size_t count) {
    std::visit([first, count](auto& entry) {
        if constexpr (requires { entry.first; }) {
            entry.first = first;
            entry.count = count;
        }
    }, stream_.records[record]);
}

// After the whole stream is read: ids must be unique, and the root, every reference and every
// library id must name something the stream holds.
void NrbfReader::CheckLinks() {
    CheckUniqueIds();
    if (!stream_.objectIds.Find(stream_.header.rootId)) {
        Fail(1, "root object ", stream_.header.rootId, " is not in the stream");
    }
    // References are checked record by record, for the offset, only when one does not resolve.
    const bool checkReferences = !AllReferencesResolve();
    // Layouts are stated in stream order, each by the next class record with a layout of its own.
    std::size_t nextLayout = 0;
    for (const NrbfRecord& record : stream_.records) {
        if (const auto* object = std::get_if<NrbfClassRecord>(&record)) {
            if (object->layout == nextLayout) {
                const NrbfClassLayout& layout = stream_.layouts[nextLayout++];
                if (layout.libraryId) CheckLibrary(*layout.libraryId, object->offset);
                for (const NrbfMemberType& type : layout.memberTypes) CheckTypeLibrary(type, object->offset);
            }
            if (checkReferences) CheckReferences(object->first, object->count, object->offset);
        } else if (const auto* array = std::get_if<NrbfArrayRecord>(&record)) {
            CheckTypeLibrary(stream_.elementTypes[array->elementType], array->offset);
            if (checkReferences) CheckReferences(array->first, array->count, array->offset);
        }
    }
}

void NrbfReader::CheckUniqueIds() {
    stream_.objectIds.Seal();
    stream_.libraryIds.Seal();
    const NrbfIdIndex* indexes[] = {&stream_.objectIds, &stream_.libraryIds};
    for (const NrbfIdIndex* index : indexes) {
        if (const auto repeat = index->FirstRepeat()) {
            const std::size_t offset = std::visit([](const auto& r) { return r.offset; }, stream_.records[repeat->second]);
            const char* kind = index == &stream_.objectIds ? "object id " : "library id ";
            Fail(offset, kind, repeat->first, " is used twice");
        }
    }
}

// Only the ids of MemberReference records need looking up: the other references name a record
// just read inline, which is in the stream.
bool NrbfReader::AllReferencesResolve() const {
    return std::all_of(memberReferences_.begin(), memberReferences_.end(),
                       [this](std::int32_t id) { return stream_.objectIds.Find(id).has_value(); });
}

void NrbfReader::CheckReferences(std::size_t first, std::size_t count, std::size_t offset) const {
    for (std::size_t i = first; i < first + count; ++i) {
        const auto* reference = std::get_if<NrbfReference>(&stream_.values[i]);
        if (reference && !stream_.objectIds.Find(reference->id)) {
            Fail(offset, "reference to object ", reference->id, " which is not in the stream");
        }
    }
}

void NrbfReader::CheckLibrary(std::int32_t libraryId, std::size_t offset) const {
    if (!stream_.libraryIds.Find(libraryId)) {
        Fail(offset, "library ", libraryId, " is not in the stream");
    }
}

void NrbfReader::CheckTypeLibrary(const NrbfMemberType& type, std::size_t offset) const {
    if (type.binaryType == NrbfBinaryType::Class) CheckLibrary(type.libraryId, offset);
}

} // namespace tevik
