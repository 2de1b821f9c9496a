#pragma once

#include "engine/scene/Component.h"

namespace tevik {

// Lets a scene object remove itself, with everything below it, from a control or an animation.
class DestroyGameobject : public Component {
public:
    // The object leaves at the end of the frame.
    void DestroyIt();
};

} // namespace tevik
