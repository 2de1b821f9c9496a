/*
 * Sets the step counter directly, runs a frame and checks which day's scenery is active.
 */
#include "MainScreenFixture.h"

namespace tevik::testing {
namespace {

class DaySceneryTest : public MainScreenFixture {
protected:
    // Which of the three days' scenery shows once the counter reads `steps`.
    std::vector<bool> ShownAt(int steps) {
        stats->daysCount = steps;
        Frame();
        return {Object("/Room/Days/Day1").ActiveSelf(), Object("/Room/Days/Day2").ActiveSelf(),
                Object("/Room/Days/Day3").ActiveSelf()};
    }
};

TEST_F(DaySceneryTest, EachOfTheFirstThreeDaysShowsItsOwnSceneryAndLaterDaysNone) {
    GameUnderWay();
    OpenAndStart();
    using Shown = std::vector<bool>;
    // A day is 48 steps, and the day number is the whole quotient: 47 / 48 is still day 0, 48
    // gives day 1 and 144 gives day 3, which has no scenery. Going back to 50 shows that the
    // choice follows the counter alone.
    EXPECT_EQ(ShownAt(0), (Shown{true, false, false})) << "Day:0";
    EXPECT_EQ(ShownAt(47), (Shown{true, false, false}));
    EXPECT_EQ(ShownAt(48), (Shown{false, true, false})) << "Day:1";
    EXPECT_EQ(ShownAt(96), (Shown{false, false, true})) << "Day:2";
    EXPECT_EQ(ShownAt(144), (Shown{false, false, false})) << "Day:3";
    EXPECT_EQ(ShownAt(2000), (Shown{false, false, false}));
    EXPECT_EQ(ShownAt(50), (Shown{false, true, false})) << "a new game's counter goes back";
}

} // namespace
} // namespace tevik::testing
