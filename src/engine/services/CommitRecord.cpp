/*
 * Turns the list of files a commit is to put in place into text and back. Text writes a header,
 * one tab-separated line per entry and a closing line that seals the lines above it with a
 * checksum. Parse checks the header and the seal before it reads an entry, and gives nothing at
 * all when one entry is bad, so a caller never acts on part of a record.
 */
#include "engine/services/CommitRecord.h"

#include <algorithm>
#include <charconv>

namespace tevik {
namespace {

constexpr std::string_view header = "tevik commit 1\n";
constexpr std::string_view endMark = "end ";

std::uint64_t TextChecksum(std::string_view text) {
    return CommitRecord::Checksum(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string Hex(std::uint64_t value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, 16);
    return std::string(digits, result.ptr);
}

bool ParseNumber(std::string_view text, std::uint64_t& value, int base) {
    // The whole text must be the number: from_chars stops at the first character it cannot use, so
    // "12x" yields 12 but leaves the end unreached and is refused.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Splits off the text up to the next `separator`; false when there is none.
bool TakeField(std::string_view& line, char separator, std::string_view& field) {
    const std::size_t at = line.find(separator);
    if (at == std::string_view::npos) return false;
    field = line.substr(0, at);
    line.remove_prefix(at + 1);
    return true;
}

// Whether a name stays inside the data folder: relative, without a ".." part.
bool StaysInside(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // Compares whole parts between slashes, so "a/../b" is refused while "a..b" passes.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// One entry line: "size<TAB>checksum<TAB>temporary<TAB>final".
std::optional<CommitRecord::Entry> ParseEntry(std::string_view line) {
    std::string_view size, checksum, temporary;
    CommitRecord::Entry entry;
    // The three fields are taken in order, which leaves the final name in `line`; only then are
    // the names and numbers checked.
    if (!TakeField(line, '\t', size) || !TakeField(line, '\t', checksum) ||
        !TakeField(line, '\t', temporary) || !StaysInside(temporary) || !StaysInside(line) ||
        !ParseNumber(size, entry.size, 10) || !ParseNumber(checksum, entry.checksum, 16)) {
        return std::nullopt;
    }
    entry.temporary = temporary;
    entry.final = line;
    return entry;
}

} // namespace

std::uint64_t CommitRecord::Checksum(const std::uint8_t* data, std::size_t size) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string CommitRecord::Text() const {
    std::string text(header);
    for (const Entry& entry : entries) {
        text += std::to_string(entry.size) + '\t' + Hex(entry.checksum) + '\t' + entry.temporary +
                '\t' + entry.final + '\n';
    }
    return text + std::string(endMark) + Hex(TextChecksum(text)) + '\n';
}

std::optional<CommitRecord> CommitRecord::Parse(std::string_view text) {
    // The last mark is the seal, since a file name in an entry may itself contain "end ".
    const std::size_t endAt = text.rfind(endMark);
    if (!text.starts_with(header) || endAt == std::string_view::npos || !text.ends_with('\n') ||
        (endAt != 0 && text[endAt - 1] != '\n')) {
        return std::nullopt;
    }
    std::uint64_t sealed = 0;
    const std::string_view seal = text.substr(endAt + endMark.size());
    if (!ParseNumber(seal.substr(0, seal.size() - 1), sealed, 16) ||
        sealed != TextChecksum(text.substr(0, endAt))) {
        return std::nullopt;
    }
    CommitRecord record;
    // The header ends in a newline and the mark holds none, so the mark cannot start inside the
    // header and this length cannot go negative.
    std::string_view body = text.substr(header.size(), endAt - header.size());
    std::string_view line;
    while (TakeField(body, '\n', line)) {
        std::optional<Entry> entry = ParseEntry(line);
        if (!entry) return std::nullopt;
        record.entries.push_back(std::move(*entry));
    }
    return record;
}

} // namespace tevik
