#include "game/screens/PluckedNote.h"

#include "engine/scene/AudioSource.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "game/screens/PluckedString.h"

namespace tevik {

void PluckedNote::ReadFields(FieldReader& fields) {
    fields.Read("frequency", frequency);
    fields.Read("seconds", seconds);
    fields.Read("volume", volume);
}

void PluckedNote::Awake() {
    if (auto* source = Owner().GetComponent<AudioSource>())
        source->clip = PluckedString::Synthesize(frequency, seconds, volume);
}

} // namespace tevik
