#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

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
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUnsigned(4)); }
    // Reads `size` bytes (1, 2, 4 or 8) as an unsigned little-endian number.
    std::uint64_t ReadUnsigned(std::size_t size) {
        Require(size, "a number");
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(bytes_[offset_ + i]) << (8 * i);
        offset_ += size;
        return value;
    }
    // A length-prefixed string: a 7-bit varint byte count, then that many bytes of UTF-8.
    std::string ReadString();
    // One UTF-8 encoded character, returned as its code point.
    char32_t ReadChar();

private:
    [[noreturn]] void ThrowShort(std::size_t count, const char* what) const;
    std::size_t ReadStringLength();

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

} // namespace tevik
