#include "game/screens/PluckedNote.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "game/screens/PluckedString.h"

#include <array>
#include <map>
#include <mutex>

namespace tevik {

namespace {

// The note for these settings, made once per process and shared: every build of a screen asks
// for the same few notes, a thousand-game balance run builds the screen a thousand times on
// every core, and a clip is never changed once made.
std::shared_ptr<const AudioClip> SharedNote(float frequency, float seconds, float volume) {
    static std::mutex mutex;
    static std::map<std::array<float, 3>, std::shared_ptr<const AudioClip>> notes;
    const std::lock_guard lock(mutex);
    auto& note = notes[{frequency, seconds, volume}];
    if (!note) note = PluckedString::Synthesize(frequency, seconds, volume);
    return note;
}

} // namespace

void PluckedNote::ReadFields(FieldReader& fields) {
    fields.Read("frequency", frequency);
    fields.Read("seconds", seconds);
    fields.Read("volume", volume);
}

void PluckedNote::Awake() {
    // A game nobody hears needs no sound made for it.
    if (!Engine().Presenting()) return;
    if (auto* source = Owner().GetComponent<AudioSource>())
        source->clip = SharedNote(frequency, seconds, volume);
}

} // namespace tevik
