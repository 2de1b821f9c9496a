/*
 * Checks a cache that drops values no recent frame has asked for. Keep stores a value, Find both
 * looks it up and marks it as used, and EndFrame ages the rest; each value let go passes through
 * the release callback, which the tests record.
 */
#include "apps/desktop/UsageCache.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tevik {
namespace {

class UsageCacheTest : public testing::Test {
protected:
    // Declared before the cache, whose destructor still calls back into it.
    std::vector<int> released;
    UsageCache<std::string, int> cache{2, [this](int& value) { released.push_back(value); }};
};

TEST_F(UsageCacheTest, KeepsWhatFramesKeepAskingFor) {
    cache.Keep("title", 1);
    for (int frame = 0; frame < 10; ++frame) {
        ASSERT_NE(cache.Find("title"), nullptr) << "frame " << frame;
        cache.EndFrame();
    }
    EXPECT_TRUE(released.empty());
}

// The cache is built with a grace of 2: "old" survives two frames without a Find and is gone after
// five.
TEST_F(UsageCacheTest, ReleasesWhatNoFrameAskedForLately) {
    cache.Keep("old", 1);
    cache.Keep("busy", 2);
    for (int frame = 0; frame < 2; ++frame) {
        cache.Find("busy");
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Size(), 2u) << "two idle frames are still within the grace";
    for (int frame = 0; frame < 3; ++frame) {
        cache.Find("busy");
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Find("old"), nullptr);
    EXPECT_EQ(released, std::vector<int>{1});
    EXPECT_EQ(cache.Size(), 1u);
}

TEST_F(UsageCacheTest, ReplacingAValueReleasesTheOldOne) {
    cache.Keep("label", 1);
    cache.Keep("label", 2);
    EXPECT_EQ(released, std::vector<int>{1});
    EXPECT_EQ(*cache.Find("label"), 2);
}

TEST_F(UsageCacheTest, ClearAndDestructionReleaseEverything) {
    {
        // The inner scope runs the destructor before the last check. No frame ends here, so only
        // Clear and destruction can release, and 10 and 20 must not be released twice.
        UsageCache<int, int> scoped{5, [this](int& value) { released.push_back(value); }};
        scoped.Keep(1, 10);
        scoped.Keep(2, 20);
        scoped.Clear();
        EXPECT_EQ(released, (std::vector<int>{10, 20}));
        scoped.Keep(3, 30);
    }
    EXPECT_EQ(released, (std::vector<int>{10, 20, 30}));
}

} // namespace
} // namespace tevik
