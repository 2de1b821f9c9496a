/*
 * Takes a window placement through Keep and Recall by way of window.txt in the test data folder. A
 * missing file is a quiet first run, while a damaged one also recalls nothing but leaves a log
 * line.
 */
#include "apps/desktop/WindowMemory.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace tevik {
namespace {

class WindowMemoryTest : public testing::Test {
protected:
    void Write(const std::string& text) {
        services.dataFolder.Replace(services.dataFolder.PathText() + "window.txt",
                                    Bytes(text.begin(), text.end()));
    }
    test::TestServices services;
    // Built from members of services, so it must stay declared after it.
    WindowMemory memory{services.dataFolder, services.log};
};

TEST_F(WindowMemoryTest, RecallsWhatItKept) {
    EXPECT_EQ(memory.Recall(), std::nullopt) << "a first run remembers nothing";
    memory.Keep({10, 20, 540, 960});
    EXPECT_EQ(memory.Recall(), (WindowPlacement{10, 20, 540, 960}));
    EXPECT_TRUE(services.log.Lines().empty());
}

TEST_F(WindowMemoryTest, ADamagedFileIsSaidAndForgotten) {
    Write("ten twenty");
    EXPECT_EQ(memory.Recall(), std::nullopt);
    Write(std::string(1000, '7'));
    EXPECT_EQ(memory.Recall(), std::nullopt);
    // One line for each damaged read; the assertion stops the test before an empty list is
    // indexed.
    ASSERT_EQ(services.log.Lines().size(), 2u);
    EXPECT_NE(services.log.Lines()[0].find("window.txt"), std::string::npos);
}

} // namespace
} // namespace tevik
