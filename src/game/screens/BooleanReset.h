#pragma once

#include "engine/scene/Component.h"

namespace tevik {

class Animator;

// Ends the character's idle animation by clearing every flag that selects one.
class BooleanReset : public Component {
public:
    Animator* animator = nullptr;

    void ReadFields(FieldReader& fields) override;
    // Sets "Animation1" to "Animation4" to false, in that order.
    void ResetAnimatorBooleans();
};

} // namespace tevik
