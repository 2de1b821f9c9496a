#pragma once

#include "engine/services/AudioOutput.h"

#include <memory>

namespace tevik {

// Synthesizes a short plucked-string note (Karplus-Strong), so the guitar needs no sound files.
class PluckedString {
public:
    static constexpr int SampleRate = 44100;

    // A note of `frequency` hertz lasting `seconds`, fading as a plucked string does; `volume`
    // from 0 (silent) to 1 (the guitar's own loudness).
    static std::shared_ptr<AudioClip> Synthesize(float frequency, float seconds,
                                                 float volume = 1.0f);
};

} // namespace tevik
