#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tevik {

// The preference entries as the XML file holds them: a key and an int or a float.
using PreferenceEntries = std::map<std::string, std::variant<int, float>>;

// What ParsePreferenceXml found: the entries, or why the text is not a preference file.
struct PreferenceXmlResult {
    bool ok = false;
    PreferenceEntries entries;
    // When !ok: "line L, column C: what was wrong" (columns count bytes from 1).
    std::string error;
};

// Reads the Android shared-preferences form that WritePreferenceXml writes:
//   <?xml version='1.0' encoding='utf-8' standalone='yes' ?>
//   <map>
//       <int name="key" value="3" />
//       <float name="k" value="1.5" />
//   </map>
// The declaration is optional; whitespace between tags, either quote style, attributes in any
// order and the five named and numeric character references are accepted. Anything else
// (other elements, comments, a repeated key, trailing content) is an error. Safe on any bytes:
// no recursion, no exceptions, no allocation beyond the input's size. A fuzz target calls it.
PreferenceXmlResult ParsePreferenceXml(std::string_view text);

// The file text for these entries, in key order. Floats are written in the shortest form that
// reads back to the same bits (every finite value, the infinities; NaN reads back as a NaN).
std::string WritePreferenceXml(const PreferenceEntries& entries);

} // namespace tevik
