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

// How many bytes at the start of `text` are ASCII, tested eight at a time while eight are left.
std::size_t AsciiPrefix(const std::uint8_t* text, std::size_t length) {
    constexpr std::uint64_t highBits = 0x8080808080808080;
    std::size_t count = 0;
    for (std::uint64_t word = 0; count + 8 <= length; count += 8) {
        std::memcpy(&word, text + count, 8);
        if ((word & highBits) != 0) break;
    }
    while (count < length && text[count] < 0x80) ++count;
    return count;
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

std::size_t NrbfByteReader::ReadStringLength() {
    const std::size_t start = offset_;
    const std::uint8_t first = ReadByte();
    // Most strings are shorter than 128 bytes, their length a single byte.
    if (first < 0x80) return first;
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

std::string_view NrbfByteReader::ReadStringView() {
    const std::size_t length = ReadStringLength();
    Require(length, "a string");
    const std::uint8_t* text = bytes_.data() + offset_;
    // Most characters of save-file texts are ASCII, valid as they stand.
    for (std::size_t i = AsciiPrefix(text, length); i < length; i += AsciiPrefix(text + i, length - i)) {
        const std::size_t sequence = SequenceLength(text[i]);
        if (sequence == 0 || sequence > length - i || DecodeSequence(text + i, sequence) == 0xFFFFFFFF) {
            throw NrbfError("string is not valid UTF-8", offset_ + i);
        }
        i += sequence;
    }
    offset_ += length;
    return std::string_view(reinterpret_cast<const char*>(text), length);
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
