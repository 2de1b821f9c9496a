#pragma once

#include "engine/scene/Component.h"

namespace tevik {

class AudioSource;
class NewAnatolianStats;

// Plays the AudioSource on its object as a cue: when the object appears (a pop-up opening),
// or, with `onStep`, each time the character finishes an action while the game is open. The
// actions a catch-up applies before the screen's first frame make no sound.
class SoundCue : public Component {
public:
    // With a state record: a step cue, played when its step counter grows.
    NewAnatolianStats* onStep = nullptr;

    void ReadFields(FieldReader& fields) override;
    void Start() override;
    void Update() override;
    // Only a step cue has anything to do each frame, and only while someone listens.
    bool NeedsUpdate() const override;

private:
    void Play();
    int lastStep_ = 0;
    // The object's AudioSource, from the first play that found one.
    AudioSource* source_ = nullptr;
};

} // namespace tevik
