#pragma once

#include "engine/scene/Math.h"

namespace tevik {

// Where an object sits relative to its parent. Layout works in logical pixels with y growing
// downwards: `position` is the top-left corner of the object's rect in the parent's rect,
// `size` its width and height. Rotation (Euler degrees, z turns the picture on screen) and
// scale act around the rect's centre.
struct Transform {
    Vec3 position;
    Vec3 eulerDegrees;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    Vec2 size;
};

} // namespace tevik
