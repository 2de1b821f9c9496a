#include "engine/persistence/nrbf/NrbfByteReader.h"

#include "engine/persistence/nrbf/NrbfError.h"

namespace tevik {
namespace {

// The byte count of a UTF-8 sequence from its lead byte; 0 for a byte that cannot lead one.
std::size_t SequenceLength(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes the sequence at `at` of `length` bytes, or returns an invalid marker for overlong
// forms, surrogates and code points past U+10FFFF, all of which no conforming writer emits.
char32_t DecodeSequence(const std::uint8_t* at, std::size_t length) {
    constexpr char32_t invalid = 0xFFFFFFFF;
    static constexpr std::uint8_t leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    char32_t point = at[0] & leadMask[length];
    for (std::size_t i = 1; i < length; ++i) {
        if ((at[i] & 0xC0) != 0x80) return invalid;
        point = (point << 6) | (at[i] & 0x3F);
    }
    if (point < smallest[length] || point > 0x10FFFF) return invalid;
    if (point >= 0xD800 && point <= 0xDFFF) return invalid;
    return point;
}

} // namespace

void NrbfByteReader::ThrowShort(std::size_t count, const char* what) const {
    throw NrbfError(std::string(what) + " needs " + std::to_string(count) + " bytes but " +
                        std::to_string(Remaining()) + " are left",
                    offset_);
}

// The rest of a length prefix whose first byte had its high bit set.
std::size_t NrbfByteReader::ReadLongStringLength(std::uint8_t first) {
    const std::size_t start = offset_ - 1;
    std::uint32_t length = first & 0x7F;
    // At most five groups of seven bits; the fifth may only carry the top bits of an Int32.
    for (int group = 1; group < 5; ++group) {
        const std::uint8_t byte = ReadByte();
        if (group == 4 && byte > 0x07) break;
        length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0) return length;
    }
    throw NrbfError("string length prefix is malformed", start);
}

// Checks the `length` bytes of a string at the read offset from `from`, its first byte that is
// not ASCII, on: ASCII runs are valid as they stand, other characters are decoded.
void NrbfByteReader::CheckUtf8(const std::uint8_t* text, std::size_t from, std::size_t length) const {
    for (std::size_t i = from; i < length; i += AsciiPrefix(text + i, length - i)) {
        // Two-byte characters (the Turkish letters among them) are valid whenever a lead byte
        // of that length is followed by a continuation byte, so they need no decoding.
        if (text[i] >= 0xC2 && text[i] <= 0xDF && i + 1 < length && (text[i + 1] & 0xC0) == 0x80) {
            i += 2;
            continue;
        }
        const std::size_t sequence = SequenceLength(text[i]);
        if (sequence == 0 || sequence > length - i || DecodeSequence(text + i, sequence) == 0xFFFFFFFF) {
            throw NrbfError("string is not valid UTF-8", offset_ + i);
        }
        i += sequence;
    }
}

char32_t NrbfByteReader::ReadChar() {
    const std::size_t start = offset_;
    Require(1, "a character");
    const std::size_t sequence = SequenceLength(bytes_[offset_]);
    if (sequence == 0) throw NrbfError("character is not valid UTF-8", start);
    Require(sequence, "a character");
    const char32_t point = DecodeSequence(bytes_.data() + offset_, sequence);
    if (point == 0xFFFFFFFF) throw NrbfError("character is not valid UTF-8", start);
    offset_ += sequence;
    return point;
}

} // namespace tevik
