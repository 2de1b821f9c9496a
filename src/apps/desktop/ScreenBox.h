#pragma once

#include "apps/desktop/WorldRect.h"

namespace tevik {

// An upright box on the logical screen, edges in logical pixels: the part of the screen an
// item covers, however it is turned.
struct ScreenBox {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    // The smallest upright box holding the turned rect, grown a little each way for the
    // smoothing at its edges.
    static ScreenBox Around(const WorldRect& rect);

    bool Empty() const { return right <= left || bottom <= top; }
    // The smallest box holding both; an empty box adds nothing.
    ScreenBox Union(const ScreenBox& other) const;
    bool Overlaps(const ScreenBox& other) const;
    friend bool operator==(const ScreenBox&, const ScreenBox&) = default;
};

} // namespace tevik
