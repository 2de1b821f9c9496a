#include "apps/desktop/TextLayout.h"

#include <algorithm>

namespace tevik {

namespace {

// True when the measured block stays within the box.
bool Fits(TextExtent block, TextExtent box) {
    return block.width <= box.width && block.height <= box.height;
}

// How far from the rect's left edge the block starts for an alignment.
float LeftEdge(float rectWidth, float blockWidth, TextAlign align) {
    switch (align) {
    case TextAlign::Left:
        return 0.0f;
    case TextAlign::Right:
        return rectWidth - blockWidth;
    case TextAlign::Center:
        break;
    }
    return (rectWidth - blockWidth) / 2.0f;
}

} // namespace

// Bisects between the sizes; measuring is the costly part.
int TextLayout::BestFitSize(int largest, int smallest, TextExtent box, const Measure& measure) {
    smallest = std::min(smallest, largest);
    if (Fits(measure(largest), box)) return largest;
    // Invariant: `smallest` is the answer when nothing fits; every size above `high` fails.
    int low = smallest;
    int high = largest - 1;
    int best = smallest;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (Fits(measure(middle), box)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

// Insets the block by the alignment across and centred down.
WorldRect TextLayout::Place(const WorldRect& rect, TextExtent block, TextAlign align) {
    const auto width = static_cast<float>(block.width);
    const auto height = static_cast<float>(block.height);
    return rect.Inset(LeftEdge(rect.width, width, align), (rect.height - height) / 2.0f, width,
                      height);
}

} // namespace tevik
