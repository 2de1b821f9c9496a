#include "apps/common/LanguageCode.h"

#include <algorithm>
#include <cctype>

namespace tevik {

// Takes the letters before the first separator.
std::string LanguageCode::FromLocaleName(std::string_view name) {
    const auto end = name.find_first_of("_-.@");
    std::string code(name.substr(0, end));
    const bool lettersOnly =
        std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
    // ISO 639 codes have two or three letters; "C" and "POSIX", which choose no language,
    // fall out here too.
    if (!lettersOnly || code.size() < 2 || code.size() > 3) return "";
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

} // namespace tevik
