/*
 * Encodes the larger and rarer records, and manages the buffer that both these and the inline
 * methods of the header write into. Each record starts with its type byte, followed by its fields
 * through Byte, Int32 and LengthPrefixed, which claim space through Room and so reach Grow when
 * the buffer is full. Nothing here checks that records come in a valid order or that ids are
 * unique.
 */
#include "engine/persistence/nrbf/NrbfWriter.h"

#include "engine/persistence/nrbf/NrbfRecordType.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace tevik {
namespace {

std::uint8_t Code(NrbfRecordType type) { return static_cast<std::uint8_t>(type); }

} // namespace

void NrbfWriter::Header(std::int32_t rootId) {
    Byte(Code(NrbfRecordType::SerializedStreamHeader));
    Int32(rootId);
    Int32(-1);
    Int32(1);
    Int32(0);
}

void NrbfWriter::Library(std::int32_t libraryId, std::string_view name) {
    Byte(Code(NrbfRecordType::BinaryLibrary));
    Int32(libraryId);
    LengthPrefixed(name);
}

void NrbfWriter::ClassWithMembersAndTypes(std::int32_t objectId, const NrbfClassLayout& layout) {
    Byte(Code(layout.libraryId ? NrbfRecordType::ClassWithMembersAndTypes
                               : NrbfRecordType::SystemClassWithMembersAndTypes));
    Int32(objectId);
    LengthPrefixed(layout.name);
    Int32(static_cast<std::int32_t>(layout.memberNames.size()));
    for (const std::string& name : layout.memberNames) LengthPrefixed(name);
    // All the type bytes come first, then all the extra type details, so the two loops can't be
    // merged. Names and types are written from separate lists, but only the number of names is
    // stored, so both must have the same length.
    for (const NrbfMemberType& type : layout.memberTypes) Byte(static_cast<std::uint8_t>(type.binaryType));
    for (const NrbfMemberType& type : layout.memberTypes) TypeInfo(type);
    if (layout.libraryId) Int32(*layout.libraryId);
}

// A run of 1 takes one byte, a run of 255 takes two, and a run of 256 takes five, since 256 no
// longer fits the one-byte count.
void NrbfWriter::NullRun(std::int32_t count) {
    if (count == 1) {
        Null();
    } else if (count < 256) {
        Byte(Code(NrbfRecordType::ObjectNullMultiple256));
        Byte(static_cast<std::uint8_t>(count));
    } else {
        Byte(Code(NrbfRecordType::ObjectNullMultiple));
        Int32(count);
    }
}

void NrbfWriter::Array(std::int32_t objectId, std::int32_t length, const NrbfMemberType& elementType) {
    Byte(Code(NrbfRecordType::BinaryArray));
    Int32(objectId);
    Byte(0); // single-dimensional, no lower bound
    Int32(1);
    Int32(length);
    Byte(static_cast<std::uint8_t>(elementType.binaryType));
    TypeInfo(elementType);
}

void NrbfWriter::TextPrimitive(const NrbfPrimitive& value) {
    if (value.type == NrbfPrimitiveType::Decimal) throw std::invalid_argument("Decimal values are read, never written");
    Utf8(static_cast<char32_t>(value.bits));
}

void NrbfWriter::MessageEnd() { Byte(Code(NrbfRecordType::MessageEnd)); }

// Takes a total size, not an amount to add; a smaller one is ignored, so written bytes are never
// cut off. It resizes because Room measures free space by the vector's size, not its capacity.
void NrbfWriter::Reserve(std::size_t bytes) {
    if (bytes > bytes_.size()) bytes_.resize(bytes);
}

void NrbfWriter::Grow(std::size_t count) {
    // Doubling alone would leave an empty buffer at 0 and could fall short of a large request:
    // with 10 bytes held, 8 used and 50 asked for, the second term gives 58.
    bytes_.resize(std::max(2 * bytes_.size(), size_ + count));
}

std::vector<std::uint8_t> NrbfWriter::Take() {
    // Drops the spare room, so that the caller gets only written bytes. Zeroing size_ matches the
    // emptied vector, and the writer can then start a new stream.
    bytes_.resize(size_);
    size_ = 0;
    return std::move(bytes_);
}

// The lead byte carries the top bits and each later byte six more: 0xE9 becomes 0xC3 0xA9.
void NrbfWriter::Utf8(char32_t point) {
    if (point < 0x80) {
        Byte(static_cast<std::uint8_t>(point));
    } else if (point < 0x800) {
        Byte(static_cast<std::uint8_t>(0xC0 | (point >> 6)));
        Byte(static_cast<std::uint8_t>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        Byte(static_cast<std::uint8_t>(0xE0 | (point >> 12)));
        Byte(static_cast<std::uint8_t>(0x80 | ((point >> 6) & 0x3F)));
        Byte(static_cast<std::uint8_t>(0x80 | (point & 0x3F)));
    } else {
        Byte(static_cast<std::uint8_t>(0xF0 | (point >> 18)));
        Byte(static_cast<std::uint8_t>(0x80 | ((point >> 12) & 0x3F)));
        Byte(static_cast<std::uint8_t>(0x80 | ((point >> 6) & 0x3F)));
        Byte(static_cast<std::uint8_t>(0x80 | (point & 0x3F)));
    }
}

void NrbfWriter::TypeInfo(const NrbfMemberType& type) {
    switch (type.binaryType) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray: Byte(static_cast<std::uint8_t>(type.primitiveType)); break;
    case NrbfBinaryType::SystemClass: LengthPrefixed(type.className); break;
    case NrbfBinaryType::Class:
        LengthPrefixed(type.className);
        Int32(type.libraryId);
        break;
    default: break;
    }
}

} // namespace tevik
