#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace tevik {

// Where an object lands on the logical screen: its box before rotation, the turn around the
// box's centre (degrees, clockwise on screen, since y grows downwards) and the scale gathered
// from every ancestor, which the object's children are laid out in. A negative scale mirrors.
struct WorldRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float degrees = 0.0f;
    Vec2 scale{1.0f, 1.0f};

    // The whole logical screen, the rect that top-level objects are laid out in.
    static WorldRect Screen(float width, float height);

    // The rect of a child whose local transform is `local`.
    WorldRect Place(const Transform& local) const;
    // A box given in world pixels from this rect's top-left before the turn, turned with this
    // rect around this rect's centre: a part of a picture, a block of text.
    WorldRect Inset(float left, float top, float insetWidth, float insetHeight) const;
    // The point the rect turns and scales around.
    Vec2 Centre() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // True when the point lies inside the turned box (left and top edges included).
    bool Contains(Vec2 point) const;
    // True when a negative scale flips the rect across or down.
    bool MirroredX() const { return scale.x < 0.0f; }
    bool MirroredY() const { return scale.y < 0.0f; }
};

} // namespace tevik
