#pragma once

#include "apps/desktop/VoiceHandles.h"
#include "engine/services/AudioOutput.h"
#include "engine/services/Log.h"

#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace tevik {

// The sound device through SDL_mixer. Each clip is converted to the device's format when it
// starts and plays on a free mixer channel; the chunk is kept until that channel is reused.
class MixerAudio final : public AudioOutput {
public:
    // The opened device, or nullptr (said once in the log) when there is none to open.
    static std::unique_ptr<MixerAudio> Open(Log& log);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    int Play(std::shared_ptr<const AudioClip> clip) override;
    void Stop(int voice) override;
    void SetVolume(float level) override;

private:
    // A playing or finished sound: its samples in the device's format and the chunk over them.
    struct Voice {
        std::vector<std::uint8_t> pcm;
        Mix_Chunk* chunk = nullptr;
        Voice() = default;
        Voice(const Voice&) = delete;
        Voice& operator=(const Voice&) = delete;
        ~Voice();
    };
    struct DeviceFormat {
        int frequency = 0;
        std::uint16_t format = 0;
        int channels = 0;
    };

    // A mixer for the opened device of this format.
    explicit MixerAudio(DeviceFormat device);
    // The clip in the device's format, ready to play, or nullptr.
    std::unique_ptr<Voice> Convert(const AudioClip& clip) const;

    DeviceFormat device_;
    VoiceHandles handles_;
    std::vector<std::unique_ptr<Voice>> voices_;
};

} // namespace tevik
