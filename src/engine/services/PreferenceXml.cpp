/*
 * Converts preference entries to XML text and back. For reading, Run feeds the text to expat,
 * whose element and text handlers pass their events to Start, Text and End; these track the
 * nesting and gather entries until the input ends or a fault stops the parse. Start stores a
 * number entry at once, while a string entry waits for End because its text arrives in between.
 * Writing needs no parser: it appends one line per entry, escaping keys and strings so that
 * expat's reference handling restores them.
 */
#include "engine/services/PreferenceXml.h"

#include "engine/services/QuotedExcerpt.h"
#include "engine/text/NumberText.h"

#include <algorithm>

#include <charconv>
#include <expat.h>
#include <optional>

namespace tevik {
namespace {

// The attributes of one entry element.
struct EntryAttributes {
    // Optional, so that a missing attribute differs from an empty one: name="" gives the empty
    // key, while no name at all is a fault.
    std::optional<std::string> name;
    std::optional<std::string> value;
};

// Turns expat's events into entries. Every fault records the place of the event that showed
// it and stops the parser.
class PreferenceParser {
public:
    PreferenceParser() : parser_(XML_ParserCreate(nullptr)) {
        if (!parser_) return; // out of memory: Run says so
        // The handlers are static and get this pointer back as their first argument, which ties
        // the parser to this object's address.
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, &PreferenceParser::OnStart, &PreferenceParser::OnEnd);
        XML_SetCharacterDataHandler(parser_, &PreferenceParser::OnText);
        XML_SetStartDoctypeDeclHandler(parser_, &PreferenceParser::OnDoctype);
    }
    ~PreferenceParser() {
        if (parser_) XML_ParserFree(parser_);
    }
    // A copy would free the same expat parser a second time, and the parser's user data would
    // still point at the first object. Declaring these also rules out moves.
    PreferenceParser(const PreferenceParser&) = delete;
    PreferenceParser& operator=(const PreferenceParser&) = delete;

    // Good for one text only: the entries are moved out, and expat has been told that its input
    // ended.
    PreferenceXmlResult Run(std::string_view text) {
        if (!parser_) return {false, {}, "line 1, column 1: out of memory"};
        // A fault recorded by Fail comes first, because after XML_StopParser expat's own error
        // says only that parsing was aborted. An empty error_ means that expat itself found the
        // problem.
        if (!Feed(text)) return {false, {}, error_.empty() ? ExpatError() : error_};
        return {true, std::move(entries_), {}};
    }

private:
    enum class Kind { Int, Float, String };

    // Gives expat the text in pieces its int lengths can hold.
    bool Feed(std::string_view text) {
        constexpr std::size_t kPiece = std::size_t{1} << 30;
        // The body runs once even for empty text, so expat still gets its final call and reports
        // that there is no element. A text of 2.5 GiB goes in as pieces of 1, 1 and 0.5 GiB, with
        // last true only for the third.
        do {
            const std::size_t size = std::min(text.size(), kPiece);
            const bool last = size == text.size();
            if (XML_Parse(parser_, text.data(), static_cast<int>(size), last) != XML_STATUS_OK)
                return false;
            text.remove_prefix(size);
        } while (!text.empty());
        return true;
    }

    std::string Where() const {
        // Expat counts lines from 1 but columns from 0, so only the column needs one added.
        return "line " + std::to_string(XML_GetCurrentLineNumber(parser_)) + ", column " +
               std::to_string(XML_GetCurrentColumnNumber(parser_) + 1);
    }
    std::string ExpatError() const {
        return Where() + ": " + XML_ErrorString(XML_GetErrorCode(parser_));
    }
    void Fail(const std::string& what) {
        // Expat may still deliver an event after being stopped, such as the end of an empty
        // element, so the first fault is kept. XML_FALSE makes the stop final; XML_Parse then
        // returns an error, which ends Feed.
        if (!error_.empty()) return;
        error_ = Where() + ": " + what;
        XML_StopParser(parser_, XML_FALSE);
    }

    void Start(std::string_view element, const XML_Char** attributes) {
        ++depth_;
        if (depth_ == 1) {
            if (element != "map") return Fail("expected \"<map>\", found " + QuotedExcerpt(element));
            if (attributes[0]) return Fail("\"<map>\" takes no attributes");
            return;
        }
        if (depth_ > 2) return Fail("an element inside an entry");
        const std::optional<Kind> kind = KindOf(element);
        if (!kind)
            return Fail("expected \"<int>\", \"<float>\" or \"<string>\", found " + QuotedExcerpt(element));
        EntryAttributes read;
        // Success guarantees a name, which the moves below rely on.
        if (!ReadAttributes(*kind, attributes, read)) return;
        if (*kind == Kind::String) {
            stringKey_ = std::move(read.name);
            stringText_.clear();
            return;
        }
        if (!read.value) return Fail("the entry has no \"value\" attribute");
        // When Number returns nothing it has already recorded the fault.
        if (const auto value = Number(*kind, *read.value)) Add(std::move(*read.name), *value);
    }

    static std::optional<Kind> KindOf(std::string_view element) {
        if (element == "int") return Kind::Int;
        if (element == "float") return Kind::Float;
        if (element == "string") return Kind::String;
        return std::nullopt;
    }

    // "name", and "value" but for strings, whose value is their text.
    bool ReadAttributes(Kind kind, const XML_Char** attributes, EntryAttributes& read) {
        // Expat passes names and values in turn and ends the array with a null name.
        for (const XML_Char** pair = attributes; pair[0]; pair += 2) {
            const std::string_view attribute = pair[0];
            if (attribute == "name") {
                read.name = pair[1];
            } else if (attribute == "value" && kind != Kind::String) {
                read.value = pair[1];
            } else {
                // A "value" attribute on a string entry is refused here too.
                Fail("unknown attribute " + QuotedExcerpt(attribute));
                return false;
            }
        }
        if (read.name) return true;
        Fail("the entry has no \"name\" attribute");
        return false;
    }

    void End() {
        // Number entries were already stored by Start. Moving from stringKey_ leaves the optional
        // engaged, so without the reset the end of a later number entry would add a string as
        // well.
        if (depth_ == 2 && stringKey_) {
            Add(std::move(*stringKey_), std::move(stringText_));
            stringKey_.reset();
        }
        --depth_;
    }

    // Text belongs in a string entry; between elements only line breaks and indentation.
    void Text(std::string_view text) {
        // Expat may split one run of text over several calls, at a line break or a reference for
        // example, so the pieces are joined.
        if (stringKey_) {
            stringText_ += text;
            return;
        }
        if (text.find_first_not_of(" \t\r\n") != std::string_view::npos)
            Fail("text where none belongs: " + QuotedExcerpt(text));
    }

    std::optional<PreferenceXmlValue> Number(Kind kind, const std::string& text) {
        const char* first = text.data();
        const char* last = first + text.size();
        if (kind == Kind::Int) {
            int number = 0;
            const auto [end, status] = std::from_chars(first, last, number);
            // from_chars stops at the first character it cannot use, so comparing end with last
            // refuses "12px". It accepts no leading space or plus sign, and 2147483648 fails by
            // its out-of-range status.
            if (status == std::errc() && end == last && !text.empty()) return number;
            Fail("the int value " + QuotedExcerpt(text) + " is not a 32-bit integer");
        } else {
            if (const std::optional<float> number = ParseFloat(text)) return *number;
            Fail("the float value " + QuotedExcerpt(text) + " is not a number");
        }
        return std::nullopt;
    }

    void Add(std::string key, PreferenceXmlValue value) {
        // For a repeated key emplace keeps the first entry. The message reads the key from the
        // map, since the local one may have been moved from.
        const auto [entry, added] = entries_.emplace(std::move(key), std::move(value));
        if (!added) Fail("the key " + QuotedExcerpt(entry->first) + " appears twice");
    }

    static void OnStart(void* self, const XML_Char* element, const XML_Char** attributes) {
        static_cast<PreferenceParser*>(self)->Start(element, attributes);
    }
    static void OnEnd(void* self, const XML_Char*) { static_cast<PreferenceParser*>(self)->End(); }
    // The text is not null-terminated, so the length must go along with it.
    static void OnText(void* self, const XML_Char* text, int length) {
        static_cast<PreferenceParser*>(self)->Text(
            std::string_view(text, static_cast<std::size_t>(length)));
    }
    // Expat reports the declaration before reading its internal subset, so the parse stops before
    // entities declared there are defined.
    static void OnDoctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        static_cast<PreferenceParser*>(self)->Fail("a document type declaration is not allowed");
    }

    XML_Parser parser_;
    PreferenceEntries entries_;
    // Empty until the first fault; Run and Fail both use that as the test.
    std::string error_;
    // 0 outside the root, 1 inside the map, 2 inside an entry.
    int depth_ = 0;
    // Set only while a string entry is open, which is also how Text knows that characters belong
    // to a value.
    std::optional<std::string> stringKey_;
    std::string stringText_;
};

// Attribute and element text: the five markup characters as named references, control
// characters as numeric ones (so tabs and line breaks survive), every other byte as it is.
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
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // and pass as control characters. A line break, 0x0A, becomes "&#x0A;"; written raw in
            // an attribute it would be read back as a space.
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

// One entry line, as Android writes it.
void AppendEntry(std::string& out, const std::string& key, const PreferenceXmlValue& value) {
    if (const std::string* text = std::get_if<std::string>(&value)) {
        out += "    <string name=\"";
        AppendEscaped(out, key);
        out += "\">";
        AppendEscaped(out, *text);
        out += "</string>\n";
        return;
    }
    const bool isInt = std::holds_alternative<int>(value);
    out += isInt ? "    <int name=\"" : "    <float name=\"";
    AppendEscaped(out, key);
    out += "\" value=\"";
    // Only the chosen arm is evaluated, so std::get is never asked for the type the variant does
    // not hold.
    out += isInt ? std::to_string(std::get<int>(value)) : ShortestText(std::get<float>(value));
    out += "\" />\n";
}

} // namespace

PreferenceXmlValue FromNumber(const std::variant<int, float>& number) {
    // The lambda is instantiated for int and for float, so the value keeps its type in the wider
    // variant.
    return std::visit([](auto value) { return PreferenceXmlValue(value); }, number);
}

PreferenceXmlResult ParsePreferenceXml(std::string_view text) {
    return PreferenceParser().Run(text);
}

std::string WritePreferenceXml(const PreferenceEntries& entries) {
    std::string out = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n";
    if (entries.empty()) return out + "<map />\n"; // as Android writes an empty map
    out += "<map>\n";
    for (const auto& [key, value] : entries)
        AppendEntry(out, key, value);
    return out + "</map>\n";
}

std::string WritePreferenceXml(const std::map<std::string, std::variant<int, float>>& numbers) {
    PreferenceEntries entries;
    // Both maps sort their keys alike, so each new key belongs at the end and the hint spares a
    // search.
    for (const auto& [key, number] : numbers)
        entries.emplace_hint(entries.end(), key, FromNumber(number));
    return WritePreferenceXml(entries);
}

} // namespace tevik
