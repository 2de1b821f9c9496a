#include "apps/desktop/RedrawRegion.h"

namespace tevik {

// Items are matched by position. Outside the old and new boxes of every changed item, only
// unchanged items cover the screen, in the same order, so those pixels stay as they were.
std::optional<ScreenBox> RedrawRegion::Changed(const std::vector<Item>& before,
                                               const std::vector<Item>& now) {
    if (before.size() != now.size()) return std::nullopt;
    ScreenBox region;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i].digest == before[i].digest && !now[i].moving && !before[i].moving) continue;
        region = region.Union(before[i].box).Union(now[i].box);
    }
    return region;
}

} // namespace tevik
