/*
 * Holds one voice at a time: Play silences the last one first, and zero means none.
 */
#include "engine/scene/AudioSource.h"

#include "engine/runtime/Runtime.h"

namespace tevik {

void AudioSource::Play() {
    Stop();
    if (clip) voice_ = Engine().Platform().audio.Play(clip);
}

void AudioSource::Stop() {
    if (voice_ != 0) Engine().Platform().audio.Stop(voice_);
    voice_ = 0;
}

} // namespace tevik
