#pragma once

namespace tevik {

// Decides how long the loop may wait for input before the next frame. While something moves
// on screen, input arrives or work is pending, frames follow at the display rate; while only
// clips play, at half of it, and while only slow loops play, at ten a second; once all has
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
        // While only slow loops play (a breath over seconds, a sway): each frame moves them by
        // about a pixel at most, so ten frames a second look as smooth and cost a third.
        double slowAnimatedFrameSeconds = 0.1;
    };

    FramePacer() = default;
    // A pacer with other rates than the display's 60 Hz and four idle frames a second.
    explicit FramePacer(Rates rates) : rates_(rates) {}

    // Notes activity at time `now` (seconds on any steady clock).
    void MarkBusy(double now) { lastBusy_ = now; }
    // Notes at `now` that a clip is playing, which needs frames, though fewer than input.
    void MarkAnimated(double now) { lastAnimated_ = now; }
    // Notes at `now` that a slow loop is playing, which needs fewer frames still.
    void MarkSlowlyAnimated(double now) { lastSlowlyAnimated_ = now; }
    // True while the fast rate holds.
    bool Busy(double now) const { return now - lastBusy_ < rates_.holdSeconds; }
    // Seconds to wait at `now` when the last frame began at `frameStart`; never negative.
    double WaitSeconds(double now, double frameStart) const;

private:
    Rates rates_;
    double lastBusy_ = -1.0e300;
    double lastAnimated_ = -1.0e300;
    double lastSlowlyAnimated_ = -1.0e300;
};

} // namespace tevik
