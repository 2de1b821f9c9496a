#include "engine/services/QuotedExcerpt.h"

#include <gtest/gtest.h>

namespace tevik {
namespace {

TEST(QuotedExcerptTest, ShortValuesWholeLongOnesCutAtACharacter) {
    const struct {
        std::string value;
        std::size_t limit;
        std::string quoted;
    } cases[] = {
        {"oops", 80, "\"oops\""},
        {"", 80, "\"\""},
        {std::string("a\nb\0c", 5), 80, "\"a\\x0ab\\x00c\""},
        {std::string(81, 'x'), 80, "\"" + std::string(80, 'x') + "... (81 bytes)\""},
        // "ş" is two bytes; a cut through it backs off to the character's start.
        {"abş", 3, "\"ab... (4 bytes)\""},
        {"abşc", 4, "\"abş... (5 bytes)\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuotedExcerpt(c.value, c.limit), c.quoted) << c.value;
}

} // namespace
} // namespace tevik
