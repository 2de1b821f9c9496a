#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/persistence/nrbf/NrbfClassLayout.h"
#include "engine/persistence/nrbf/NrbfMemberType.h"
#include "engine/persistence/nrbf/NrbfPrimitive.h"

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
    void ClassWithId(std::int32_t objectId, std::int32_t metadataId);
    void String(std::int32_t objectId, std::string_view text);
    void Reference(std::int32_t objectId);
    void Null();
    // A run of nulls in an array, in the shortest form: one ObjectNull, a one-byte count or a
    // four-byte count.
    void NullRun(std::int32_t count);
    // A one-dimensional BinaryArray; its elements follow as separate calls.
    void Array(std::int32_t objectId, std::int32_t length, const NrbfMemberType& elementType);
    // A primitive value inline, as class members of primitive type are written. Decimal is
    // refused: its value lives in the stream it was read from.
    void Primitive(const NrbfPrimitive& value);
    void MessageEnd();

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Int32(std::int32_t value) { Unsigned(static_cast<std::uint32_t>(value), 4); }
    void Unsigned(std::uint64_t value, std::size_t size);
    void LengthPrefixed(std::string_view text);
    void Utf8(char32_t point);
    void TypeInfo(const NrbfMemberType& type);

    std::vector<std::uint8_t> bytes_;
};

} // namespace tevik
