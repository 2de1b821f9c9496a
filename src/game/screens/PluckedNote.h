#pragma once

#include "engine/scene/Component.h"

namespace tevik {

// Gives the AudioSource on the same object a synthesized plucked note when the screen is built.
class PluckedNote : public Component {
public:
    // Pitch in hertz.
    float frequency = 440.0f;
    float seconds = 1.2f;
    // From 0 to 1: the guitar's notes play at 1, the game's little cues much lower.
    float volume = 1.0f;

    void ReadFields(FieldReader& fields) override;
    void Awake() override;
};

} // namespace tevik
