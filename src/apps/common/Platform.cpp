#include "apps/common/Platform.h"

#include <cctype>
#include <cstdlib>

namespace tevik {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string DefaultDataFolder() {
    std::string base = Environment("XDG_DATA_HOME");
    if (base.empty()) base = Environment("HOME") + "/.local/share";
    return base + "/Tevik/Tevik/";
}

std::string LanguageFromEnvironment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Environment(name);
        if (value.empty()) continue;
        if (value == "C" || value == "POSIX" || value.size() < 2) return "en";
        std::string code = value.substr(0, 2);
        for (char& letter : code) letter = static_cast<char>(std::tolower(letter));
        return code;
    }
    return "en";
}

} // namespace tevik
