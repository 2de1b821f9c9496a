/*
 * Exercises a log that keeps a fixed number of first and last lines and replaces what lay between
 * with a count. TakeLines returns the result and empties the log.
 */
#include "engine/services/BoundedLog.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tevik {
namespace {

std::vector<std::string> Numbered(BoundedLog& log, int count) {
    for (int i = 0; i < count; ++i)
        log.Line("line " + std::to_string(i));
    return log.TakeLines();
}

TEST(BoundedLogTest, KeepsTheFirstAndLastLinesAndCountsTheRest) {
    struct Case {
        int written;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {0, {}},
        {3, {"line 0", "line 1", "line 2"}},
        {4, {"line 0", "line 1", "line 2", "line 3"}},
        {5, {"line 0", "line 1", "(1 lines left out)", "line 3", "line 4"}},
        {9, {"line 0", "line 1", "(5 lines left out)", "line 7", "line 8"}},
    };
    for (const Case& c : cases) {
        BoundedLog log(2, 2);
        EXPECT_EQ(Numbered(log, c.written), c.kept) << c.written << " lines";
    }
}

TEST(BoundedLogTest, TakingStartsAfresh) {
    BoundedLog log(1, 1);
    // The result is dropped on purpose: neither old lines nor their count may show up later.
    Numbered(log, 7);
    log.Line("after");
    EXPECT_EQ(log.TakeLines(), (std::vector<std::string>{"after"}));
    EXPECT_TRUE(log.TakeLines().empty());
}

TEST(BoundedLogTest, WithoutATailOnlyTheHeadAndTheCountStay) {
    BoundedLog log(1, 0);
    EXPECT_EQ(Numbered(log, 3), (std::vector<std::string>{"line 0", "(2 lines left out)"}));
}

} // namespace
} // namespace tevik
