#include "apps/desktop/WorldRect.h"

#include <cmath>
#include <numbers>

namespace tevik {

namespace {

// Turns an offset by `degrees`, clockwise on a y-down screen.
Vec2 Turn(Vec2 offset, float degrees) {
    if (degrees == 0.0f) return offset;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine};
}

// The child's centre measured from the parent's centre along one axis, before the parent's
// turn. The parent's scale acts around the parent's centre, so with a mirrored parent the
// offset is measured from the opposite edge.
float CentreOffset(float position, float size, float parentScale, float parentExtent) {
    const float fromEdge = (position + size / 2.0f) * parentScale;
    return fromEdge - std::copysign(parentExtent / 2.0f, parentScale);
}

// A flat picture turned about the screen's horizontal axis (x) or vertical axis (y) shows
// foreshortened by the cosine of the turn: at 180 degrees it is upside down or mirrored.
Vec2 TiltScale(const Vec3& eulerDegrees) {
    const auto cosine = [](float degrees) {
        return std::cos(degrees * std::numbers::pi_v<float> / 180.0f);
    };
    return {eulerDegrees.y == 0.0f ? 1.0f : cosine(eulerDegrees.y),
            eulerDegrees.x == 0.0f ? 1.0f : cosine(eulerDegrees.x)};
}

} // namespace

// A rect at the origin, unturned and unscaled.
WorldRect WorldRect::Screen(float width, float height) {
    return {0.0f, 0.0f, width, height};
}

// Scales the child's offset and size by this rect's scale, then turns it with this rect.
WorldRect WorldRect::Place(const Transform& local) const {
    const Vec2 tilt = TiltScale(local.eulerDegrees);
    const Vec2 childScale{scale.x * local.scale.x * tilt.x, scale.y * local.scale.y * tilt.y};
    const Vec2 offset{CentreOffset(local.position.x, local.size.x, scale.x, width),
                      CentreOffset(local.position.y, local.size.y, scale.y, height)};
    const Vec2 turned = Turn(offset, degrees);
    const Vec2 parentCentre = Centre();
    const float childWidth = std::abs(local.size.x * childScale.x);
    const float childHeight = std::abs(local.size.y * childScale.y);
    return {parentCentre.x + turned.x - childWidth / 2.0f,
            parentCentre.y + turned.y - childHeight / 2.0f,
            childWidth,
            childHeight,
            degrees + local.eulerDegrees.z,
            childScale};
}

// Offsets the box from this rect's centre, then turns the offset.
WorldRect WorldRect::Inset(float left, float top, float insetWidth, float insetHeight) const {
    const Vec2 offset{left + insetWidth / 2.0f - width / 2.0f,
                      top + insetHeight / 2.0f - height / 2.0f};
    const Vec2 turned = Turn(offset, degrees);
    const Vec2 centre = Centre();
    return {centre.x + turned.x - insetWidth / 2.0f,
            centre.y + turned.y - insetHeight / 2.0f,
            insetWidth,
            insetHeight,
            degrees,
            scale};
}

// Turns the point back into the unturned box and checks the edges.
bool WorldRect::Contains(Vec2 point) const {
    const Vec2 centre = Centre();
    const Vec2 unturned = Turn({point.x - centre.x, point.y - centre.y}, -degrees);
    const float localX = unturned.x + width / 2.0f;
    const float localY = unturned.y + height / 2.0f;
    return localX >= 0.0f && localX < width && localY >= 0.0f && localY < height;
}

} // namespace tevik
