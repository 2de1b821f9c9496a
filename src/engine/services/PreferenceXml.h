#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tevik {

// The preference entries as the XML file holds them: a key and an int, a float or a string.
// The game stores ints and floats only; strings are what other writers of the same form (the
// phone's own preference files) may leave, and are kept so that nothing is lost.
using PreferenceXmlValue = std::variant<int, float, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceXmlValue>;

// What ParsePreferenceXml found: the entries, or why the text is not a preference file.
struct PreferenceXmlResult {
    bool ok = false;
    PreferenceEntries entries;
    // When !ok: "line L, column C: what was wrong" (lines and columns count from 1).
    std::string error;
};

// Reads the Android shared-preferences form that WritePreferenceXml writes:
//   <?xml version='1.0' encoding='utf-8' standalone='yes' ?>
//   <map>
//       <int name="key" value="3" />
//       <float name="k" value="1.5" />
//       <string name="s">text</string>
//   </map>
// The XML itself is read by expat, so any well-formed document is understood: a declaration
// with either quoting, a byte-order mark, comments, entity and character references, CDATA in
// a string. A document type declaration is refused (a preference file has no use for one, and
// it is where entity expansion attacks live), and so is anything outside the form: another
// element, an unknown attribute, text between entries, a repeated key, a number out of range.
// Safe on any bytes; no exceptions. A fuzz target calls it.
PreferenceXmlResult ParsePreferenceXml(std::string_view text);

// The file text for these entries, in key order. Floats are written in the shortest form that
// reads back to the same bits (every finite value, the infinities; NaN reads back as a NaN).
// Keys and strings are UTF-8 text without control characters other than tab and line breaks,
// the characters an XML file can hold; the game's own keys are plain names.
std::string WritePreferenceXml(const PreferenceEntries& entries);
// The same for entries of ints and floats only, as the game's stores hold them.
std::string WritePreferenceXml(const std::map<std::string, std::variant<int, float>>& numbers);
// An int or float entry as an entry of the file.
PreferenceXmlValue FromNumber(const std::variant<int, float>& number);

} // namespace tevik
