#pragma once

#include "apps/desktop/ScreenBox.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tevik {

// Which part of the screen a frame must draw again. Each drawn item is remembered by its
// digest and the box it covered; a frame with the same items redraws only the boxes of those
// whose digest changed or that are still moving (before and after), and everything drawn over
// them there. An idle clip thus costs the few hundred pixels around the character, not the
// whole screen.
class RedrawRegion {
public:
    struct Item {
        std::uint64_t digest = 0;
        ScreenBox box;
        bool moving = false;
    };

    // The box to draw again, empty when nothing changed, or nullopt when the items themselves
    // changed (added, removed, reordered) and the whole screen must be drawn.
    static std::optional<ScreenBox> Changed(const std::vector<Item>& before,
                                            const std::vector<Item>& now);
};

} // namespace tevik
