#include "engine/services/ScriptedRandom.h"
#include "engine/services/SeededRandom.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>

namespace tevik {
namespace {

// The mapping is our own, so these numbers are the same on every standard library; a change
// here changes every seeded game and test.
TEST(SeededRandomTest, DrawsAreFixedBySeed) {
    SeededRandom random(42);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i)
        ints.push_back(random.Range(0, 100));
    const float f = random.Range(0.0f, 1.0f);
    EXPECT_EQ(ints, (std::vector<int>{6, 24, 50, 62, 81, 28}));
    EXPECT_EQ(f, 0.791470647f);

    random.Reseed(42);
    EXPECT_EQ(random.Range(0, 100), ints[0]);
}

TEST(SeededRandomTest, IntegersStayInTheHalfOpenRange) {
    SeededRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        const int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(SeededRandomTest, FloatsStayInTheClosedRange) {
    SeededRandom random(7);
    for (int i = 0; i < 2000; ++i) {
        const float v = random.Range(0.5f, 2.5f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 2.5f);
    }
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(ScriptedRandomTest, QueuedValuesComeFirstThenTheFallback) {
    ScriptedRandom random(std::make_unique<SeededRandom>(1));
    random.QueueInt(3);
    random.QueueFloat(0.25f);
    random.QueueInt(0);
    EXPECT_EQ(random.Pending(), 3u);
    EXPECT_EQ(random.Range(0, 5), 3);
    EXPECT_EQ(random.Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(random.Range(4, 4), 4); // an empty range draws nothing
    EXPECT_EQ(random.Range(0, 1), 0);
    EXPECT_EQ(random.Pending(), 0u);

    SeededRandom same(1);
    EXPECT_EQ(random.Range(0, 1000), same.Range(0, 1000));
    random.Seed(9);
    SeededRandom reseeded(9);
    EXPECT_EQ(random.Range(0, 1000), reseeded.Range(0, 1000));
}

// Each case: what is queued, the draw made, and words the error must contain.
TEST(ScriptedRandomTest, ScriptsThatDoNotFitTheDrawAreErrors) {
    const auto message = [](auto&& draw) -> std::string {
        try {
            draw();
        } catch (const std::out_of_range& e) {
            return std::string("range: ") + e.what();
        } catch (const std::logic_error& e) {
            return std::string("logic: ") + e.what();
        }
        return "no error";
    };
    ScriptedRandom random(std::make_unique<SeededRandom>(1));
    random.QueueInt(5);
    EXPECT_EQ(message([&] { random.Range(0, 5); }),
              "range: ScriptedRandom: queued int 5 is outside the asked range [0, 5)");
    random.QueueInt(-1);
    EXPECT_EQ(message([&] { random.Range(0, 5); }),
              "range: ScriptedRandom: queued int -1 is outside the asked range [0, 5)");
    random.QueueFloat(1.5f);
    EXPECT_EQ(message([&] { random.Range(0.0f, 1.0f); }),
              "range: ScriptedRandom: queued float 1.5 is outside the asked range [0, 1]");
    random.QueueInt(1);
    EXPECT_EQ(message([&] { random.Range(0.0f, 1.0f); }),
              "logic: ScriptedRandom: queued int 1 met a float draw in [0, 1]");
    random.QueueFloat(0.5f);
    EXPECT_EQ(message([&] { random.Range(0, 2); }),
              "logic: ScriptedRandom: queued float 0.5 met an int draw in [0, 2)");

    ScriptedRandom strict(nullptr);
    EXPECT_THROW(strict.Range(0, 2), std::logic_error);
}

} // namespace
} // namespace tevik
