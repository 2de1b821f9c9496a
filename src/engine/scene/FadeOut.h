#pragma once

#include "engine/scene/Component.h"

namespace tevik {

// Marks a pop-up or panel that fades away on screen when it is hidden or destroyed. Only the
// drawing lingers, for `seconds`: the object itself is gone at once, so no rule waits for it.
class FadeOut : public Component {
public:
    float seconds = 0.15f;

    void ReadFields(FieldReader& fields) override;
};

} // namespace tevik
