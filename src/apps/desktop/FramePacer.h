#pragma once

namespace tevik {

// Decides how long the loop may wait for input before the next frame. While something moves
// on screen, input arrives or work is pending, frames follow at the display rate; while only
// clips play, at half of it; once all has
// been still for a short while, the loop sleeps between slow frames, so an idle window costs
// next to nothing but the game's per-frame clock still advances a few times a second.
class FramePacer {
public:
    struct Rates {
        double busyFrameSeconds = 1.0 / 60.0;
        // While only clips play (Tevik breathing), with no input: smooth enough, half the work.
        double animatedFrameSeconds = 1.0 / 30.0;
        double idleFrameSeconds = 0.25;
        // How long the fast rate holds after the last sign of activity, so an animation that
        // pauses for a frame or two does not stutter.
        double holdSeconds = 0.25;
    };

    FramePacer() = default;
    // A pacer with other rates than the display's 60 Hz and four idle frames a second.
    explicit FramePacer(Rates rates) : rates_(rates) {}

    // Notes activity at time `now` (seconds on any steady clock).
    void MarkBusy(double now) { lastBusy_ = now; }
    // Notes at `now` that a clip is playing, which needs frames, though fewer than input.
    void MarkAnimated(double now) { lastAnimated_ = now; }
    // True while the fast rate holds.
    bool Busy(double now) const { return now - lastBusy_ < rates_.holdSeconds; }
    // Seconds to wait at `now` when the last frame began at `frameStart`; never negative.
    double WaitSeconds(double now, double frameStart) const;

private:
    Rates rates_;
    double lastBusy_ = -1.0e300;
    double lastAnimated_ = -1.0e300;
};

} // namespace tevik
