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

namespace tevik {
namespace {

// Who asks is named by the innermost Asking; a value queued for an asker waits for that
// asker's next draw, by its whole name or by its operation alone, and plain queued values
// still go to whoever draws next.
TEST(ScriptedRandomTest, ValuesQueuedForAnAskerWaitForIt) {
    ScriptedRandom random(std::make_unique<SeededRandom>(3));
    random.QueueIntFor("Stats.trip", 5);
    random.QueueIntFor("checkStates", 7);
    random.QueueInt(1);
    {
        const Random::Asking texts(random, "Texts.PopUp");
        EXPECT_EQ(random.Range(0, 2), 1); // the plain value, not the ones queued for others
        const Random::Asking step(random, "Stats.checkStates");
        EXPECT_EQ(random.Range(0, 10), 7);
        EXPECT_EQ(random.Asker(), "Stats.checkStates");
    }
    EXPECT_EQ(random.Asker(), "");
    {
        // A name must match up to the component's dot: "trip" is not "Stats.roundtrip".
        const Random::Asking other(random, "Stats.roundtrip");
        random.Range(0, 100);
        const Random::Asking trip(random, "Stats.trip");
        EXPECT_EQ(random.Range(0, 10), 5);
    }
    EXPECT_EQ(random.Pending(), 0u);

    const auto draws = random.TakeDraws();
    ASSERT_EQ(draws.size(), 4u);
    const std::vector<std::string_view> askers{draws[0].asker, draws[1].asker, draws[2].asker,
                                               draws[3].asker};
    EXPECT_EQ(askers, (std::vector<std::string_view>{"Texts.PopUp", "Stats.checkStates",
                                                     "Stats.roundtrip", "Stats.trip"}));
    EXPECT_EQ(draws[0].source, DrawSource::Queue);
    EXPECT_EQ(draws[1].source, DrawSource::QueueFor);
    EXPECT_EQ(draws[2].source, DrawSource::Seed);
    EXPECT_EQ(DrawRangeText(draws[1]), "[0, 10)");
    EXPECT_TRUE(random.TakeDraws().empty());
}

TEST(ScriptedRandomTest, TheJournalKeepsFloatsAndCountsWhatItDrops) {
    ScriptedRandom random(std::make_unique<SeededRandom>(3));
    random.QueueFloatFor("Clock.Idle", 2.5f);
    const Random::Asking asking(random, "Clock.Idle");
    EXPECT_EQ(random.Range(1.0f, 3.0f), 2.5f);
    auto draws = random.TakeDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(DrawRangeText(draws[0]), "[1, 3]");
    EXPECT_EQ(draws[0].value, 2.5);

    for (std::size_t i = 0; i < ScriptedRandom::kJournalLimit + 3; ++i)
        random.Range(0, 2);
    EXPECT_EQ(random.TakeDraws().size(), ScriptedRandom::kJournalLimit);
    EXPECT_EQ(random.TakeDropped(), 3u);
    EXPECT_EQ(random.TakeDropped(), 0u);

    // A queued value outside the asked range names the asker.
    random.QueueIntFor("Idle", 9);
    EXPECT_THROW(
        {
            try {
                random.Range(0, 2);
            } catch (const std::out_of_range& e) {
                EXPECT_STREQ(e.what(), "ScriptedRandom: queued int 9 is outside the asked range "
                                       "[0, 2) (asked by Clock.Idle)");
                throw;
            }
        },
        std::out_of_range);
}

// A balance run keeps no journal; its draws take the seeded generator's values straight, and
// anything queued, for anyone, still comes first.
TEST(ScriptedRandomTest, WithoutAJournalQueuedValuesStillComeFirst) {
    ScriptedRandom random(std::make_unique<SeededRandom>(5));
    random.KeepJournal(false);
    SeededRandom same(5);
    EXPECT_EQ(random.Range(0, 1000), same.Range(0, 1000));
    EXPECT_EQ(random.Range(0.0f, 1.0f), same.Range(0.0f, 1.0f));
    random.QueueInt(4);
    EXPECT_EQ(random.Range(0, 5), 4);
    random.QueueFloatFor("Clock.Idle", 0.5f);
    {
        const Random::Asking asking(random, "Clock.Idle");
        EXPECT_EQ(random.Range(0.0f, 1.0f), 0.5f);
    }
    EXPECT_EQ(random.Range(0, 1000), same.Range(0, 1000));
    EXPECT_TRUE(random.TakeDraws().empty());

    ScriptedRandom strict(nullptr);
    strict.KeepJournal(false);
    EXPECT_THROW(strict.Range(0, 2), std::logic_error);
}

} // namespace
} // namespace tevik
