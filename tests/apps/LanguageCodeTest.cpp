/*
 * Checks that a system locale name is cut down to its lower-case language code, or to an empty
 * string when it names no language.
 */
#include "apps/common/LanguageCode.h"

#include <gtest/gtest.h>

namespace tevik {
namespace {

struct LocaleCase {
    const char* name;
    const char* code;
};

class LanguageCodeFromLocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageCodeFromLocale, ReadsTheLanguagePart) {
    EXPECT_EQ(LanguageCode::FromLocaleName(GetParam().name), GetParam().code) << GetParam().name;
}

// The code ends at "_", "-", "." or "@" and may have three letters, as in "fil". "C" and "POSIX"
// are locales without a language, and digits do not form a code.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageCodeFromLocale,
                         testing::Values(LocaleCase{"tr_TR.UTF-8", "tr"}, LocaleCase{"en-US", "en"},
                                         LocaleCase{"TR", "tr"}, LocaleCase{"de_DE@euro", "de"},
                                         LocaleCase{"fil_PH", "fil"}, LocaleCase{"en.UTF-8", "en"},
                                         LocaleCase{"C", ""}, LocaleCase{"C.UTF-8", ""},
                                         LocaleCase{"POSIX", ""}, LocaleCase{"", ""},
                                         LocaleCase{"12_34", ""}));

} // namespace
} // namespace tevik
