#pragma once

#include <string>

namespace tevik {

// The folder where a user's saves live on this desktop: $XDG_DATA_HOME/Tevik/Tevik/, or
// ~/.local/share/Tevik/Tevik/ without it; the same folder SDL names for the game. Ends with '/'.
std::string DefaultDataFolder();

// The two-letter code of the language the environment asks for (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, first set wins), "en" when none is set or it is "C"/"POSIX".
std::string LanguageFromEnvironment();

} // namespace tevik
