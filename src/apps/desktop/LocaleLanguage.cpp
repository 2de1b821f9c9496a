#include "apps/desktop/LocaleLanguage.h"

#include <cstdlib>

#include <SDL.h>

#include "apps/desktop/LanguageCode.h"

namespace tevik {

namespace {

// The first preferred locale's language, or "" when SDL knows none.
std::string PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "";
    std::string code = locales[0].language ? LanguageCode::FromLocaleName(locales[0].language) : "";
    SDL_free(locales);
    return code;
}

// The language of the LANG variable, or "".
std::string EnvironmentLanguage() {
    const char* lang = std::getenv("LANG");
    return lang ? LanguageCode::FromLocaleName(lang) : "";
}

} // namespace

// Tries SDL's preferred locales, then LANG, then English.
LocaleLanguage::LocaleLanguage() {
    code_ = PreferredLanguage();
    if (code_.empty()) code_ = EnvironmentLanguage();
    if (code_.empty()) code_ = "en";
}

} // namespace tevik
