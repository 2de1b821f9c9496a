#include "apps/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace tevik {

namespace {

// Enough voices for overlapping effects; the game plays one or two at a time.
constexpr int kChannels = 16;
constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 1024;

} // namespace

// Starts audio and opens the mixer, or says why not.
std::unique_ptr<MixerAudio> MixerAudio::Open(Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Line(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    // Our clips are mono 16-bit at 44.1 kHz; let the device pick otherwise and convert to it.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 1, kChunkBytes, nullptr,
                            SDL_AUDIO_ALLOW_ANY_CHANGE) != 0) {
        log.Line(std::string("no sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    DeviceFormat device;
    Mix_QuerySpec(&device.frequency, &device.format, &device.channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudio>(new MixerAudio(device));
}

// Remembers the device format; one voice slot per channel.
MixerAudio::MixerAudio(DeviceFormat device)
    : device_(device), handles_(kChannels), voices_(kChannels) {}

// Silences everything, frees the voices and closes the device.
MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    voices_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Converts the clip and starts it on a free channel.
int MixerAudio::Play(std::shared_ptr<const AudioClip> clip) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return 0;
    auto voice = Convert(*clip);
    if (!voice) return 0;
    const int channel = Mix_PlayChannel(-1, voice->chunk, 0);
    if (channel < 0 || channel >= kChannels) return 0;
    // The channel was free, so whatever played on it before has finished and can go.
    voices_[static_cast<std::size_t>(channel)] = std::move(voice);
    return handles_.Issue(channel);
}

// Halts the channel while the handle is its newest.
void MixerAudio::Stop(int voice) {
    if (const auto channel = handles_.ChannelOf(voice)) Mix_HaltChannel(*channel);
}

// The mixer's master volume scales every channel, so voices already playing follow at once.
void MixerAudio::SetVolume(float level) {
    Mix_MasterVolume(static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

// Resamples and remixes the clip for the device with SDL_AudioCVT.
std::unique_ptr<MixerAudio::Voice> MixerAudio::Convert(const AudioClip& clip) const {
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 1, clip.sampleRate, device_.format,
                          static_cast<Uint8>(device_.channels), device_.frequency) < 0)
        return nullptr;
    const auto bytes = static_cast<int>(clip.samples.size() * sizeof(std::int16_t));
    auto voice = std::make_unique<Voice>();
    voice->pcm.resize(static_cast<std::size_t>(bytes) *
                      static_cast<std::size_t>(conversion.len_mult));
    std::memcpy(voice->pcm.data(), clip.samples.data(), static_cast<std::size_t>(bytes));
    conversion.buf = voice->pcm.data();
    conversion.len = bytes;
    if (conversion.needed && SDL_ConvertAudio(&conversion) != 0) return nullptr;
    const int converted = conversion.needed ? conversion.len_cvt : bytes;
    voice->pcm.resize(static_cast<std::size_t>(converted));
    voice->chunk = Mix_QuickLoad_RAW(voice->pcm.data(), static_cast<Uint32>(converted));
    if (!voice->chunk) return nullptr;
    return voice;
}

// Frees the chunk.
MixerAudio::Voice::~Voice() {
    // A chunk made by Mix_QuickLoad_RAW does not own the samples; `pcm` does.
    if (chunk) Mix_FreeChunk(chunk);
}

} // namespace tevik
