/*
 * Checks how long the frame loop should wait, given the last signs of activity. A test marks input
 * or motion at chosen times, then asks for the wait at a given now and frame start. The liveliest
 * mark still within its hold sets the frame length, and time already spent in the frame is taken
 * off.
 */
#include "apps/desktop/FramePacer.h"

#include <gtest/gtest.h>

namespace tevik {
namespace {

struct PaceCase {
    const char* what;
    double lastBusy; // when activity was last seen; negative: never
    double lastAnimated; // when a clip was last seen playing; negative: never
    double frameStart;
    double now;
    double expectedWait;
};

class FramePacerWait : public testing::TestWithParam<PaceCase> {};

TEST_P(FramePacerWait, WaitsAccordingToActivity) {
    const PaceCase& c = GetParam();
    // A sixtieth is the frame length while busy, a thirtieth while a clip plays; 0.25 serves both
    // as the slow length and as the hold.
    FramePacer pacer({1.0 / 60.0, 1.0 / 30.0, 0.25, 0.25});
    if (c.lastBusy >= 0) pacer.MarkBusy(c.lastBusy);
    if (c.lastAnimated >= 0) pacer.MarkAnimated(c.lastAnimated);
    EXPECT_NEAR(pacer.WaitSeconds(c.now, c.frameStart), c.expectedWait, 1e-9) << c.what;
}

// In the first case 0.01 s of a 0.25 s frame is used up, leaving 0.24. A mark at 10.0 still counts
// at 10.2 but not at 10.3, being older than 0.25 s. A frame that took 0.05 s has overrun a
// sixtieth, and the wait stops at zero instead of going negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, FramePacerWait,
    testing::Values(PaceCase{"never busy: slow frames", -1, -1, 10.0, 10.01, 0.24},
                    PaceCase{"busy this frame: the rest of a sixtieth", 10.0, -1, 10.0, 10.005,
                             1.0 / 60.0 - 0.005},
                    PaceCase{"busy a moment ago: still fast", 10.0, -1, 10.2, 10.2, 1.0 / 60.0},
                    PaceCase{"still for longer than the hold: slow again", 10.0, -1, 10.3, 10.3,
                             0.25},
                    PaceCase{"a clip playing: a thirtieth", -1, 10.0, 10.0, 10.0, 1.0 / 30.0},
                    PaceCase{"input while a clip plays: fast", 10.0, 10.0, 10.0, 10.0, 1.0 / 60.0},
                    PaceCase{"clip over for longer than the hold: slow", -1, 10.0, 10.3, 10.3,
                             0.25},
                    PaceCase{"frame overran its slot: no wait", 10.0, -1, 10.0, 10.05, 0.0},
                    PaceCase{"slow frame overran too: no wait", -1, -1, 10.0, 10.4, 0.0}));

// Slow loops alone get ten frames a second; any brisker motion or input wins over them.
TEST(FramePacerSlowLoops, TakeTheSlowRateUnlessSomethingBriskerMoves) {
    FramePacer pacer({1.0 / 60.0, 1.0 / 30.0, 0.25, 0.25, 0.1});
    pacer.MarkSlowlyAnimated(10.0);
    EXPECT_NEAR(pacer.WaitSeconds(10.0, 10.0), 0.1, 1e-9);
    EXPECT_NEAR(pacer.WaitSeconds(10.3, 10.3), 0.25, 1e-9) << "the loop stopped a while ago";
    // Earlier marks stay in place, so at 10.0 the slow loop and the clip both count and the
    // shorter frame wins.
    pacer.MarkAnimated(10.0);
    EXPECT_NEAR(pacer.WaitSeconds(10.0, 10.0), 1.0 / 30.0, 1e-9);
    pacer.MarkBusy(10.0);
    EXPECT_NEAR(pacer.WaitSeconds(10.0, 10.0), 1.0 / 60.0, 1e-9);
}

} // namespace
} // namespace tevik
