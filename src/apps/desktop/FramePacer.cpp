#include "apps/desktop/FramePacer.h"

#include <algorithm>

namespace tevik {

// The rest of the current frame's slot at the busy, the animated or the idle rate.
double FramePacer::WaitSeconds(double now, double frameStart) const {
    const double period = Busy(now)                                    ? rates_.busyFrameSeconds
                          : now - lastAnimated_ < rates_.holdSeconds ? rates_.animatedFrameSeconds
                                                                     : rates_.idleFrameSeconds;
    return std::max(0.0, frameStart + period - now);
}

} // namespace tevik
