#include "apps/desktop/LocaleLanguage.h"

#include "apps/common/Platform.h"
#include "apps/common/LanguageCode.h"

#include <SDL.h>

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

} // namespace

// Tries SDL's preferred locales, then the environment.
LocaleLanguage::LocaleLanguage() {
    code_ = PreferredLanguage();
    if (code_.empty()) code_ = LanguageFromEnvironment();
}

} // namespace tevik
