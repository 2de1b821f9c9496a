#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/persistence/nrbf/NrbfByteReader.h"
#include "engine/persistence/nrbf/NrbfWriter.h"

namespace tevik {

// The bytes that every list file of one library shares, as BinaryFormatter writes it: the
// stream up to the list's `_size`, the array's record around its length, and the class
// records of the first holder and of the first enum value. Between and inside them stand only
// counts, ids and the records' own values. Made once by the record writer, so that the direct
// reader compares them and the direct writer copies them.
//
// BinaryFormatter's ids: the list is 1, the library 2, the array 3, the holders 4 on in list
// order; the enum values and the texts take the ids after those, in the order they are met.
class ActionListForm {
public:
    static constexpr std::int32_t ListId = 1;
    static constexpr std::int32_t LibraryId = 2;
    static constexpr std::int32_t ArrayId = 3;
    static constexpr std::int32_t FirstHolderId = 4;

    // A class record stating its layout, kept with id 0 and read or written with another.
    class ClassRecord {
    public:
        explicit ClassRecord(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

        void Write(NrbfWriter& out, std::int32_t id) const {
            out.Append(std::span(bytes_).first(1));
            out.Primitive(NrbfPrimitive::Int32(id));
            out.Append(std::span(bytes_).subspan(idEnd));
        }
        // Whether the record at the cursor is this one; `id` is then its object id.
        bool Read(NrbfByteReader& in, std::int32_t& id) const {
            if (in.ReadByte() != bytes_[0]) return false;
            id = in.ReadInt32();
            const std::span<const std::uint8_t> rest = std::span(bytes_).subspan(idEnd);
            const std::span<const std::uint8_t> read = in.ReadBytes(rest.size());
            return std::equal(read.begin(), read.end(), rest.begin());
        }
        std::size_t Size() const { return bytes_.size(); }

    private:
        // The record type byte, then the object id.
        static constexpr std::size_t idEnd = 5;
        std::vector<std::uint8_t> bytes_;
    };

    explicit ActionListForm(std::string_view library);
    // The form of the library the game writes, made on first use.
    static const ActionListForm& Default();

    // The header, the library, the list's class record and its reference to the array.
    std::span<const std::uint8_t> Opening() const { return opening_; }
    // The array's record before its length (after `_size` and `_version`) and after it.
    std::span<const std::uint8_t> ArrayHead() const { return arrayHead_; }
    std::span<const std::uint8_t> ArrayType() const { return arrayType_; }
    const ClassRecord& HolderClass() const { return holderClass_; }
    const ClassRecord& KindClass() const { return kindClass_; }

private:
    std::vector<std::uint8_t> opening_;
    std::vector<std::uint8_t> arrayHead_;
    std::vector<std::uint8_t> arrayType_;
    ClassRecord holderClass_;
    ClassRecord kindClass_;
};

} // namespace tevik
