#pragma once

#include <string>
#include <string_view>

namespace tevik {

// Reads the language out of a locale name as systems spell it: "tr_TR.UTF-8", "en-US",
// "tr", "de_DE@euro".
class LanguageCode {
public:
    // The lower-case language code, or "" when the name names no language ("C", "POSIX", "").
    static std::string FromLocaleName(std::string_view name);
};

} // namespace tevik
