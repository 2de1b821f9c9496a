/*
 * Works through where the window goes at start: Choose keeps a remembered placement that still
 * fits one of the displays and otherwise falls back to the largest portrait on the first. The text
 * form used to remember a placement is checked for an exact round trip.
 */
#include "apps/desktop/WindowPlacement.h"

#include <gtest/gtest.h>

namespace tevik {
namespace {

using Area = WindowPlacement::Area;

TEST(WindowPlacement, LargestPortraitWithinNineTenthsOfTheDisplay) {
    // Nine tenths of 1080 is 972 high, and 9:16 of that is 546.75, cut to 546 wide. Centring gives
    // x = (1920 - 546) / 2 = 687 and y = (1080 - 972) / 2 = 54.
    EXPECT_EQ(WindowPlacement::Largest({0, 0, 1920, 1080}), (WindowPlacement{687, 54, 546, 972}));
    EXPECT_EQ(WindowPlacement::Largest({0, 24, 2560, 1416}), (WindowPlacement{922, 95, 716, 1274}))
        << "a panel's height is not the window's";
    EXPECT_EQ(WindowPlacement::Largest({0, 0, 600, 1600}), (WindowPlacement{30, 320, 540, 960}))
        << "a narrow display: nine tenths of its width";
}

struct ChoiceCase {
    const char* what;
    std::optional<WindowPlacement> remembered;
    WindowPlacement chosen;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.what; }

class WindowPlacementChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(WindowPlacementChoice, KeepsWhatStillFitsADisplay) {
    // The displays stand side by side and cover x from 0 to 3200, so x = 2000 is on the second and
    // x = 4000 on neither.
    const std::vector<Area> displays{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    // 135 by 240 is the smallest size worth keeping; the 20 by 30 case falls below it.
    EXPECT_EQ(WindowPlacement::Choose(GetParam().remembered, displays, 135, 240),
              GetParam().chosen);
}

const WindowPlacement kLargest{687, 54, 546, 972};

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlacementChoice,
    testing::Values(ChoiceCase{"nothing remembered", std::nullopt, kLargest},
                    ChoiceCase{"on the first display", WindowPlacement{100, 50, 450, 800},
                               WindowPlacement{100, 50, 450, 800}},
                    ChoiceCase{"on the second display", WindowPlacement{2000, 10, 540, 960},
                               WindowPlacement{2000, 10, 540, 960}},
                    ChoiceCase{"on a display unplugged since", WindowPlacement{4000, 10, 540, 960},
                               kLargest},
                    ChoiceCase{"title bar above the screen", WindowPlacement{100, -40, 540, 960},
                               kLargest},
                    ChoiceCase{"larger than the display", WindowPlacement{0, 0, 700, 1300},
                               kLargest},
                    ChoiceCase{"too small to use", WindowPlacement{100, 100, 20, 30}, kLargest}));

TEST(WindowPlacement, ReadsBackWhatItWroteAndNothingElse) {
    // A negative x has to survive the round trip.
    const WindowPlacement placement{-12, 30, 540, 960};
    EXPECT_EQ(WindowPlacement::Parse(placement.Text()), placement);
    for (const char* damaged : {"", "1 2 3", "1 2 3 4 5", "a b c d", "1 2 3 4x"})
        EXPECT_EQ(WindowPlacement::Parse(damaged), std::nullopt) << damaged;
}

} // namespace
} // namespace tevik
