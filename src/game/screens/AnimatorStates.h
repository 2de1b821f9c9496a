#pragma once

#include <string>

namespace tevik {

class Animator;

// Switching an animation controller to a named state. Our controllers pick their state from
// bool parameters, and the scene gives each state a parameter of the same name, so switching
// sets that parameter and clears every other one.
class AnimatorStates {
public:
    static void Play(Animator& animator, const std::string& state);
};

} // namespace tevik
