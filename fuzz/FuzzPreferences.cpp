// Feeds arbitrary text to the preference file parser. Refusal with an error message is the
// expected outcome for junk; anything the sanitizers or the checks below report is a fault.
// A file that parses must read back the same after being written again.
#include "engine/services/PreferenceXml.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Entries equal key for key and kind for kind; a NaN equals a NaN.
bool SameEntries(const tevik::PreferenceEntries& a, const tevik::PreferenceEntries& b) {
    if (a.size() != b.size()) return false;
    for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right) {
        if (left->first != right->first || left->second.index() != right->second.index())
            return false;
        if (const float* x = std::get_if<float>(&left->second)) {
            const float y = std::get<float>(right->second);
            if (!(*x == y || (std::isnan(*x) && std::isnan(y)))) return false;
        } else if (left->second != right->second) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tevik::PreferenceXmlResult result = tevik::ParsePreferenceXml(text);
    if (!result.ok) {
        if (!result.error.starts_with("line ")) std::abort();
        return 0;
    }
    const tevik::PreferenceXmlResult again =
        tevik::ParsePreferenceXml(tevik::WritePreferenceXml(result.entries));
    if (!again.ok || !SameEntries(again.entries, result.entries)) std::abort();
    return 0;
}
