#include "engine/services/PreferenceXml.h"

#include "engine/services/QuotedExcerpt.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace tevik {
namespace {

// A cursor over the text that knows its line and column, for error messages.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool StartsWith(std::string_view s) const { return text_.substr(pos_).starts_with(s); }
    void Advance(std::size_t n = 1) {
        for (std::size_t i = 0; i < n && pos_ < text_.size(); ++i, ++pos_) {
            if (text_[pos_] == '\n') {
                ++line_;
                column_ = 1;
            } else {
                ++column_;
            }
        }
    }
    bool Take(std::string_view s) {
        if (!StartsWith(s)) return false;
        Advance(s.size());
        return true;
    }
    // Skips spaces, tabs, carriage returns and line feeds; says whether there were any.
    bool SkipSpace() {
        const std::size_t start = pos_;
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\n')) {
            Advance();
        }
        return pos_ != start;
    }
    std::string Where() const {
        return "line " + std::to_string(line_) + ", column " + std::to_string(column_);
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
};

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The parse proper; every failure sets `error` with the place and returns false.
class Parser {
public:
    explicit Parser(std::string_view text) : in_(text) {}

    PreferenceXmlResult Run() {
        PreferenceXmlResult result;
        if (Document(result.entries)) {
            result.ok = true;
        } else {
            result.entries.clear();
            result.error = error_;
        }
        return result;
    }

private:
    bool Fail(const std::string& what) {
        error_ = in_.Where() + ": " + what;
        return false;
    }

    bool Document(PreferenceEntries& entries) {
        in_.Take("\xEF\xBB\xBF"); // a byte-order mark some editors add
        if (in_.Take("<?xml")) {
            // The declaration's contents are not checked; it ends at the first "?>".
            while (!in_.AtEnd() && !in_.StartsWith("?>"))
                in_.Advance();
            if (!in_.Take("?>")) return Fail("the XML declaration is not closed with \"?>\"");
        }
        in_.SkipSpace();
        if (!in_.Take("<map")) return Fail("expected \"<map>\"");
        in_.SkipSpace();
        if (in_.Take("/>")) return End();
        if (!in_.Take(">")) return Fail("expected \">\" to close \"<map\"");
        for (;;) {
            in_.SkipSpace();
            if (in_.Take("</map")) {
                in_.SkipSpace();
                if (!in_.Take(">")) return Fail("expected \">\" to close \"</map\"");
                return End();
            }
            if (!Entry(entries)) return false;
        }
    }

    bool End() {
        in_.SkipSpace();
        return in_.AtEnd() || Fail("unexpected text after the end of the map");
    }

    bool Entry(PreferenceEntries& entries) {
        const bool isInt = in_.Take("<int");
        const bool isFloat = !isInt && in_.Take("<float");
        if (!isInt && !isFloat) {
            return Fail(in_.AtEnd() ? "the file ends before \"</map>\""
                                    : "expected \"<int\", \"<float\" or \"</map>\"");
        }
        const std::string entryPlace = in_.Where();
        std::optional<std::string> name;
        std::optional<std::string> value;
        std::string valuePlace;
        for (;;) {
            const bool spaced = in_.SkipSpace();
            if (in_.Take("/>")) break;
            if (!spaced) return Fail("expected a space, an attribute or \"/>\"");
            std::optional<std::string>* slot = nullptr;
            if (in_.Take("name")) {
                slot = &name;
            } else if (in_.Take("value")) {
                slot = &value;
            } else {
                return Fail("expected the attribute \"name\" or \"value\"");
            }
            if (slot->has_value()) return Fail("the attribute appears twice");
            in_.SkipSpace();
            if (!in_.Take("=")) return Fail("expected \"=\" after the attribute name");
            in_.SkipSpace();
            if (slot == &value) valuePlace = in_.Where();
            std::string text;
            if (!Quoted(text)) return false;
            *slot = std::move(text);
        }
        if (!name) return Fail("the entry has no \"name\" attribute");
        if (!value) return Fail("the entry has no \"value\" attribute");
        std::variant<int, float> parsed;
        const char* first = value->data();
        const char* last = first + value->size();
        if (isInt) {
            int number = 0;
            const auto [end, status] = std::from_chars(first, last, number);
            if (status != std::errc() || end != last || value->empty()) {
                error_ = valuePlace + ": the int value " + QuotedExcerpt(*value) +
                         " is not a 32-bit integer";
                return false;
            }
            parsed = number;
        } else {
            float number = 0;
            const auto [end, status] = std::from_chars(first, last, number);
            if (status != std::errc() || end != last || value->empty()) {
                error_ =
                    valuePlace + ": the float value " + QuotedExcerpt(*value) + " is not a number";
                return false;
            }
            parsed = number;
        }
        if (!entries.emplace(std::move(*name), parsed).second) {
            error_ = entryPlace + ": the key appears twice";
            return false;
        }
        return true;
    }

    // A quoted attribute value with its character references replaced.
    bool Quoted(std::string& out) {
        const char quote = in_.Peek();
        if (quote != '"' && quote != '\'') return Fail("expected a quoted attribute value");
        in_.Advance();
        for (;;) {
            if (in_.AtEnd()) return Fail("the file ends inside an attribute value");
            const char c = in_.Peek();
            if (c == quote) {
                in_.Advance();
                return true;
            }
            if (c == '<') return Fail("\"<\" inside an attribute value");
            if (c == '&') {
                if (!Reference(out)) return false;
                continue;
            }
            out += c;
            in_.Advance();
        }
    }

    bool Reference(std::string& out) {
        static constexpr struct {
            std::string_view text;
            char meaning;
        } named[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& entity : named) {
            if (in_.Take(entity.text)) {
                out += entity.meaning;
                return true;
            }
        }
        if (!in_.Take("&#")) return Fail("unknown character reference");
        const bool hex = in_.Take("x");
        std::uint32_t code = 0;
        int digits = 0;
        for (;;) {
            const char c = in_.Peek();
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0) break;
            code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
            if (code > 0x10FFFF) return Fail("character reference beyond U+10FFFF");
            ++digits;
            in_.Advance();
        }
        if (digits == 0 || !in_.Take(";")) return Fail("malformed numeric character reference");
        // U+0000 is allowed: the writer uses "&#x00;" for a zero byte in a key.
        if (code >= 0xD800 && code <= 0xDFFF) {
            return Fail("character reference to a character that cannot be written");
        }
        AppendUtf8(out, code);
        return true;
    }

    Reader in_;
    std::string error_;
};

// Attribute text: the five markup characters as named references, control characters as
// numeric ones (so tabs and line breaks survive), every other byte as it is.
void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                const auto byte = static_cast<unsigned char>(c);
                out += "&#x";
                out += hexDigits[byte >> 4];
                out += hexDigits[byte & 0xF];
                out += ';';
            } else {
                out += c;
            }
        }
    }
}

} // namespace

PreferenceXmlResult ParsePreferenceXml(std::string_view text) {
    return Parser(text).Run();
}

std::string WritePreferenceXml(const PreferenceEntries& entries) {
    std::string out = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n";
    if (entries.empty()) return out + "<map />\n"; // as Android writes an empty map
    out += "<map>\n";
    for (const auto& [key, value] : entries) {
        char number[64];
        std::to_chars_result written{};
        const bool isInt = std::holds_alternative<int>(value);
        if (isInt) {
            written = std::to_chars(number, number + sizeof number, std::get<int>(value));
        } else {
            written = std::to_chars(number, number + sizeof number, std::get<float>(value));
        }
        out += isInt ? "    <int name=\"" : "    <float name=\"";
        AppendEscaped(out, key);
        out += "\" value=\"";
        out.append(number, written.ptr);
        out += "\" />\n";
    }
    return out + "</map>\n";
}

} // namespace tevik
