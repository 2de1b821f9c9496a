/*
 * Checks when a press and a release make a click. The tracker remembers the press, and the release
 * returns the button only if it is still the one under the pointer, else null. The parameterised
 * suite varies the two points over a fixed pair of buttons; the other tests vary the order of
 * calls or change the tree between them.
 */
#include "apps/desktop/TapTracker.h"

#include "ScreenFixture.h"
#include "engine/scene/Button.h"

#include <string>

namespace tevik {
namespace {

struct TapCase {
    const char* what;
    Vec2 press;
    Vec2 release;
    const char* clicked; // "" for no click
};

// Two buttons side by side on a plain background.
class TapTrackerTap : public ScreenFixture, public testing::WithParamInterface<TapCase> {
protected:
    void SetUp() override {
        AddObject("Background", {0, 0}, {1080, 1920});
        Add<Button>(AddObject("Left", {100, 100}, {200, 100}));
        Add<Button>(AddObject("Right", {400, 100}, {200, 100}));
    }
};

// Starts with an empty screen, so each test places its own button.
class TapTrackerTest : public ScreenFixture {};

TEST_P(TapTrackerTap, ClicksOnlyWhenLetGoOverTheButtonPressed) {
    const TapCase& c = GetParam();
    TapTracker taps(WorldRect::Screen(1080, 1920));
    taps.Press(runtime.Root(), c.press);
    GameObject* clicked = taps.Release(runtime.Root(), c.release);
    EXPECT_EQ(clicked ? clicked->Name() : "", c.clicked) << c.what;
}

// Left spans 100 to 300 across and Right 400 to 600, both 100 to 200 down. The first case lets go
// ten pixels from where it pressed, which is still a tap because the button is the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapTrackerTap,
    testing::Values(
        TapCase{"tap on a button", {150, 150}, {160, 140}, "Left"},
        TapCase{"slid off onto the background", {150, 150}, {150, 600}, ""},
        TapCase{"slid onto the other button", {150, 150}, {450, 150}, ""},
        TapCase{"pressed on the background, let go on a button", {150, 600}, {150, 150}, ""},
        TapCase{"tap on the background", {150, 600}, {150, 600}, ""}));

TEST_F(TapTrackerTest, ReleaseWithoutPressClicksNothing) {
    Add<Button>(AddObject("Only", {0, 0}, {100, 100}));
    TapTracker taps(WorldRect::Screen(1080, 1920));
    EXPECT_EQ(taps.Release(runtime.Root(), {50, 50}), nullptr);
}

// A release uses up the press, so one press gives one click at most.
TEST_F(TapTrackerTest, EachReleaseEndsItsTap) {
    Add<Button>(AddObject("Only", {0, 0}, {100, 100}));
    TapTracker taps(WorldRect::Screen(1080, 1920));
    taps.Press(runtime.Root(), {50, 50});
    EXPECT_NE(taps.Release(runtime.Root(), {50, 50}), nullptr);
    EXPECT_EQ(taps.Release(runtime.Root(), {50, 50}), nullptr) << "a second release is no tap";
}

// What was found at the press is not enough: the tree is looked at again on release, and a button
// hidden by then must not be returned.
TEST_F(TapTrackerTest, ButtonHiddenBetweenPressAndReleaseIsNotClicked) {
    GameObject& button = AddObject("Vanishing", {0, 0}, {100, 100});
    Add<Button>(button);
    TapTracker taps(WorldRect::Screen(1080, 1920));
    taps.Press(runtime.Root(), {50, 50});
    button.SetActive(false);
    EXPECT_EQ(taps.Release(runtime.Root(), {50, 50}), nullptr);
}

} // namespace
} // namespace tevik
