#include "game/screens/SoundCue.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "game/simulation/NewAnatolianStats.h"

namespace tevik {

void SoundCue::ReadFields(FieldReader& fields) {
    fields.Ref("onStep", onStep);
}

void SoundCue::Start() {
    if (onStep) lastStep_ = onStep->daysCount;
    else Play();
}

void SoundCue::Update() {
    if (!onStep || onStep->daysCount == lastStep_) return;
    // A new game sets the counter back: only growth is a finished action.
    if (onStep->daysCount > lastStep_) Play();
    lastStep_ = onStep->daysCount;
}

// A chime is only for the ear. Left out of the frames while nobody listens, a step cue counts
// as hidden then: heard again, it chimes once if actions finished meanwhile, as after a hidden
// spell.
bool SoundCue::NeedsUpdate() const { return onStep && Engine().Presenting(); }

void SoundCue::Play() {
    // Components are only ever added to an object, so the first AudioSource, once found, stays
    // the first; the step cue plays at every finished action.
    if (!source_) source_ = Owner().GetComponent<AudioSource>();
    if (source_) source_->Play();
}

} // namespace tevik
