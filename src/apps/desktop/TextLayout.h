#pragma once

#include "apps/desktop/WorldRect.h"
#include "engine/scene/Label.h"

#include <functional>

namespace tevik {

// The width and height of a block of rendered text, in logical pixels.
struct TextExtent {
    int width = 0;
    int height = 0;
};

// How a label's text sits in its rect: which font size best fit picks, and where the
// rendered block goes. Kept apart from the font library so it can be checked without one.
class TextLayout {
public:
    // Measures the text wrapped at the rect's width at one font size.
    using Measure = std::function<TextExtent(int size)>;

    // The largest size from `largest` down to `smallest` whose text fits the box, found by
    // bisection (larger type never takes less room); `smallest` when none fits.
    static int BestFitSize(int largest, int smallest, TextExtent box, const Measure& measure);
    // The block's box inside the rect: placed by the alignment across, centred down, and
    // turned with the rect around the rect's centre.
    static WorldRect Place(const WorldRect& rect, TextExtent block, TextAlign align);
};

} // namespace tevik
