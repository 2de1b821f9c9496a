/*
 * Works out the save folder and the language from environment variables alone, treating an empty
 * variable like an unset one.
 */
#include "apps/common/Platform.h"

#include <cstdlib>

#include "apps/common/LanguageCode.h"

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
        const std::string code = LanguageCode::FromLocaleName(value);
        // The first non-empty variable decides: with LANGUAGE=C and LANG=tr_TR the answer is "en",
        // and LANG is not consulted.
        return code.empty() ? "en" : code;
    }
    return "en";
}

} // namespace tevik
