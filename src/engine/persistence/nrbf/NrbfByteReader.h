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
    void Require(std::size_t count, const char* what) const;

    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    // Reads `size` bytes (1, 2, 4 or 8) as an unsigned little-endian number.
    std::uint64_t ReadUnsigned(std::size_t size);
    // A length-prefixed string: a 7-bit varint byte count, then that many bytes of UTF-8.
    std::string ReadString();
    // One UTF-8 encoded character, returned as its code point.
    char32_t ReadChar();

private:
    std::size_t ReadStringLength();

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

} // namespace tevik
