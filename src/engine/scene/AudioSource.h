#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/services/AudioOutput.h"

namespace tevik {

// Plays one clip through the audio service. The clip is set in code (synthesized sounds).
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;

    void Play();
    void Stop();
    bool IsPlaying() const { return voice_ != 0; }

private:
    int voice_ = 0;
};

} // namespace tevik
