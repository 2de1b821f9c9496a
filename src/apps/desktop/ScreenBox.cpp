#include "apps/desktop/ScreenBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tevik {

namespace {

// Smooth scaling spreads an edge over a pixel or two of the window, which may be two logical
// pixels each: the box keeps that much room.
constexpr float kSmoothing = 4.0f;

} // namespace

// Turns the four corners around the centre and takes their extremes.
ScreenBox ScreenBox::Around(const WorldRect& rect) {
    const Vec2 centre = rect.Centre();
    const float radians = rect.degrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::abs(std::cos(radians));
    const float sine = std::abs(std::sin(radians));
    const float halfWidth = (rect.width * cosine + rect.height * sine) / 2.0f + kSmoothing;
    const float halfHeight = (rect.width * sine + rect.height * cosine) / 2.0f + kSmoothing;
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth,
            centre.y + halfHeight};
}

ScreenBox ScreenBox::Union(const ScreenBox& other) const {
    if (other.Empty()) return *this;
    if (Empty()) return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

bool ScreenBox::Overlaps(const ScreenBox& other) const {
    return !Empty() && !other.Empty() && left < other.right && other.left < right &&
           top < other.bottom && other.top < bottom;
}

} // namespace tevik
