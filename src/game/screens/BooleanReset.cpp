/*
 * Sets the four idle flags of the animator to false and leaves its other parameters as they are;
 * without an animator it does nothing.
 */
#include "game/screens/BooleanReset.h"

#include "engine/scene/Animator.h"
#include "engine/scene/FieldReader.h"

#include <array>

namespace tevik {

void BooleanReset::ReadFields(FieldReader& fields) {
    fields.Ref("animator", animator);
}

void BooleanReset::ResetAnimatorBooleans() {
    if (!animator) return;
    static constexpr std::array<const char*, 4> kIdleFlags{"Animation1", "Animation2", "Animation3",
                                                           "Animation4"};
    for (const char* flag : kIdleFlags)
        animator->SetBool(flag, false);
}

} // namespace tevik
