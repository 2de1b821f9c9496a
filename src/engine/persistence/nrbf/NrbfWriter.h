#pragma once

#include "engine/persistence/nrbf/NrbfClassLayout.h"
#include "engine/persistence/nrbf/NrbfMemberType.h"
#include "engine/persistence/nrbf/NrbfPrimitive.h"
#include "engine/persistence/nrbf/NrbfRecordType.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace tevik {

// Appends MS-NRBF records to a byte buffer, one call per record. It writes what it is told in
// the order it is told; choosing ids and order is the caller's job (see NrbfGraphWriter).
class NrbfWriter {
public:
    void Header(std::int32_t rootId);
    void Library(std::int32_t libraryId, std::string_view name);
    // ClassWithMembersAndTypes when the layout has a library, SystemClassWithMembersAndTypes
    // when it has none. Member values follow as separate calls.
    void ClassWithMembersAndTypes(std::int32_t objectId, const NrbfClassLayout& layout);
    // The records a stream holds many of are written inline.
    void ClassWithId(std::int32_t objectId, std::int32_t metadataId) {
        Byte(static_cast<std::uint8_t>(NrbfRecordType::ClassWithId));
        Int32(objectId);
        Int32(metadataId);
    }
    void String(std::int32_t objectId, std::string_view text) {
        Byte(static_cast<std::uint8_t>(NrbfRecordType::BinaryObjectString));
        Int32(objectId);
        LengthPrefixed(text);
    }
    void Reference(std::int32_t objectId) {
        Byte(static_cast<std::uint8_t>(NrbfRecordType::MemberReference));
        Int32(objectId);
    }
    void Null() { Byte(static_cast<std::uint8_t>(NrbfRecordType::ObjectNull)); }
    // A run of nulls in an array, in the shortest form: one ObjectNull, a one-byte count or a
    // four-byte count.
    void NullRun(std::int32_t count);
    // A one-dimensional BinaryArray; its elements follow as separate calls.
    void Array(std::int32_t objectId, std::int32_t length, const NrbfMemberType& elementType);
    // A primitive value inline, as class members of primitive type are written. Decimal is
    // refused: its value lives in the stream it was read from.
    void Primitive(const NrbfPrimitive& value) {
        // Byte size of each fixed-size primitive code; Char and Decimal are written as text.
        constexpr std::uint8_t fixedSizes[] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};
        if (value.type == NrbfPrimitiveType::Char || value.type == NrbfPrimitiveType::Decimal) {
            TextPrimitive(value);
        } else {
            Unsigned(value.bits, fixedSizes[static_cast<std::size_t>(value.type)]);
        }
    }
    void MessageEnd();
    // Bytes a writer made earlier, such as a record every stream of a kind shares, as they stand.
    void Append(std::span<const std::uint8_t> bytes) {
        if (!bytes.empty()) std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
    }
    // Makes room for about this many bytes, so a stream of known size grows once.
    void Reserve(std::size_t bytes);

    std::span<const std::uint8_t> Bytes() const { return {bytes_.data(), size_}; }
    std::vector<std::uint8_t> Take();

private:
    // Room for `count` more bytes past size_, and where they go.
    std::uint8_t* Room(std::size_t count) {
        if (bytes_.size() - size_ < count) Grow(count);
        std::uint8_t* at = bytes_.data() + size_;
        size_ += count;
        return at;
    }
    void Grow(std::size_t count);
    void Byte(std::uint8_t value) { *Room(1) = value; }
    void Int32(std::int32_t value) { Unsigned(static_cast<std::uint32_t>(value), 4); }
    // Little-endian, stored in one step rather than byte by byte.
    void Unsigned(std::uint64_t value, std::size_t size) {
        std::uint8_t* at = Room(size);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &value, size);
        } else {
            for (std::size_t i = 0; i < size; ++i)
                at[i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }
    void LengthPrefixed(std::string_view text) {
        std::size_t length = text.size();
        do {
            const auto low = static_cast<std::uint8_t>(length & 0x7F);
            length >>= 7;
            Byte(length ? static_cast<std::uint8_t>(low | 0x80) : low);
        } while (length);
        Append(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
    void TextPrimitive(const NrbfPrimitive& value);
    void Utf8(char32_t point);
    void TypeInfo(const NrbfMemberType& type);

    // Written bytes are the first size_; the rest is room made ahead, so that a record is
    // stored with plain writes rather than a vector's growth checks byte by byte.
    std::vector<std::uint8_t> bytes_;
    std::size_t size_ = 0;
};

} // namespace tevik
