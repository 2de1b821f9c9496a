#pragma once

#include "engine/services/SystemLanguage.h"

#include <string>

namespace tevik {

// The language the desktop is set to: the first of the user's preferred locales as SDL reports
// them, else what the locale variables (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) say, else English.
class LocaleLanguage final : public SystemLanguage {
public:
    // Reads the language once; the game reads it at start-up anyway.
    LocaleLanguage();
    std::string Code() const override { return code_; }

private:
    std::string code_;
};

} // namespace tevik
