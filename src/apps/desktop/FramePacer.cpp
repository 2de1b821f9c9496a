#include "apps/desktop/FramePacer.h"

#include <algorithm>

namespace tevik {

// The rest of the current frame's slot at the busy, the animated, the slow or the idle rate.
double FramePacer::WaitSeconds(double now, double frameStart) const {
    const auto held = [&](double last) { return now - last < rates_.holdSeconds; };
    const double period = Busy(now)                   ? rates_.busyFrameSeconds
                          : held(lastAnimated_)       ? rates_.animatedFrameSeconds
                          : held(lastSlowlyAnimated_) ? rates_.slowAnimatedFrameSeconds
                                                      : rates_.idleFrameSeconds;
    return std::max(0.0, frameStart + period - now);
}

} // namespace tevik
