/*
 * Makes text fit for an error message by escaping control bytes and cutting long values, with
 * QuotedExcerpt adding quotes around what Excerpt returns.
 */
#include "engine/services/QuotedExcerpt.h"

namespace tevik {
namespace {

// Whether the byte continues a UTF-8 character rather than starting one.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void AppendEscaped(std::string& out, std::string_view text) {
    constexpr char digits[] = "0123456789abcdef";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            out += c;
            continue;
        }
        out += "\\x";
        out += digits[byte >> 4];
        out += digits[byte & 0xF];
    }
}

} // namespace

std::string Excerpt(std::string_view value, std::size_t limit) {
    std::string out;
    if (value.size() <= limit) {
        AppendEscaped(out, value);
        return out;
    }
    // The byte at cut is the first one dropped. If it continues a character, cut moves back to
    // that character's start: with a limit of 80 and a two-byte character at 79 and 80, 79 bytes
    // are kept.
    std::size_t cut = limit;
    while (cut > 0 && IsContinuation(value[cut]))
        --cut;
    AppendEscaped(out, value.substr(0, cut));
    return out + "... (" + std::to_string(value.size()) + " bytes)";
}

std::string QuotedExcerpt(std::string_view value, std::size_t limit) {
    return "\"" + Excerpt(value, limit) + "\"";
}

} // namespace tevik
