/*
 * Collects the other parameters that are true, clears them, then sets the wanted one, so no flag
 * changes while the parameters are being walked.
 */
#include "game/screens/AnimatorStates.h"

#include "engine/scene/Animator.h"

#include <vector>

namespace tevik {

void AnimatorStates::Play(Animator& animator, const std::string& state) {
    std::vector<std::string> others;
    for (const auto& [parameter, value] : animator.Parameters())
        if (value && parameter != state) others.push_back(parameter);
    for (const auto& parameter : others)
        animator.SetBool(parameter, false);
    animator.SetBool(state, true);
}

} // namespace tevik
