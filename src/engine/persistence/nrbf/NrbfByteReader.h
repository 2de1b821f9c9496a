#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace tevik {

// A bounds-checked little-endian cursor over a stream's bytes. Every read that would pass the
// end throws an NrbfError naming the offset, so callers never touch memory outside the span.
class NrbfByteReader {
public:
    explicit NrbfByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }
    bool AtEnd() const { return offset_ == bytes_.size(); }

    // Throws unless `count` more bytes are there; used before anything is allocated for them.
    void Require(std::size_t count, const char* what) const {
        if (count > Remaining()) ThrowShort(count, what);
    }

    // The small reads are inline: a save file is mostly bytes and four-byte ids.
    std::uint8_t ReadByte() {
        Require(1, "a byte");
        return bytes_[offset_++];
    }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLittleEndian<4>()); }
    // Reads `size` bytes (1, 2, 4 or 8) as an unsigned little-endian number.
    std::uint64_t ReadUnsigned(std::size_t size) {
        switch (size) {
        case 1: return ReadLittleEndian<1>();
        case 2: return ReadLittleEndian<2>();
        case 4: return ReadLittleEndian<4>();
        default: return ReadLittleEndian<8>();
        }
    }
    // The next `count` bytes as they stand.
    std::span<const std::uint8_t> ReadBytes(std::size_t count) {
        Require(count, "bytes");
        const std::span<const std::uint8_t> read = bytes_.subspan(offset_, count);
        offset_ += count;
        return read;
    }
    // A length-prefixed string: a 7-bit varint byte count, then that many bytes of UTF-8.
    std::string ReadString() { return std::string(ReadStringView()); }
    // The same, as a view of the bytes read; valid as long as the bytes are. Inline as far as
    // the first byte that is not ASCII; the rest is checked out of line.
    std::string_view ReadStringView() {
        const std::size_t length = ReadStringLength();
        Require(length, "a string");
        const std::uint8_t* text = bytes_.data() + offset_;
        const std::size_t ascii = AsciiPrefix(text, length);
        if (ascii < length) CheckUtf8(text, ascii, length);
        offset_ += length;
        return std::string_view(reinterpret_cast<const char*>(text), length);
    }
    // One UTF-8 encoded character, returned as its code point.
    char32_t ReadChar();

private:
    // `Size` bytes as a little-endian number, copied as they stand where the machine is
    // little-endian too, which makes it a single load.
    template <std::size_t Size>
    std::uint64_t ReadLittleEndian() {
        Require(Size, "a number");
        const std::uint8_t* at = bytes_.data() + offset_;
        offset_ += Size;
        std::uint64_t value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, at, Size);
        } else {
            for (std::size_t i = 0; i < Size; ++i) value |= static_cast<std::uint64_t>(at[i]) << (8 * i);
        }
        return value;
    }
    // How many bytes at the start of `text` are ASCII, tested eight at a time while eight are left.
    static std::size_t AsciiPrefix(const std::uint8_t* text, std::size_t length) {
        constexpr std::uint64_t highBits = 0x8080808080808080;
        std::size_t count = 0;
        for (std::uint64_t word = 0; count + 8 <= length; count += 8) {
            std::memcpy(&word, text + count, 8);
            if ((word & highBits) != 0) break;
        }
        while (count < length && text[count] < 0x80) ++count;
        return count;
    }

    // A string's byte count: one byte for strings shorter than 128 bytes, more past that.
    std::size_t ReadStringLength() {
        const std::uint8_t first = ReadByte();
        return first < 0x80 ? first : ReadLongStringLength(first);
    }

    [[noreturn]] void ThrowShort(std::size_t count, const char* what) const;
    std::size_t ReadLongStringLength(std::uint8_t first);
    void CheckUtf8(const std::uint8_t* text, std::size_t from, std::size_t length) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

} // namespace tevik
