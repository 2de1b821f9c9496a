#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tevik {

// A short sound held in memory: mono, signed 16-bit samples.
struct AudioClip {
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
};

// The sound device. Voices are handles the caller keeps to stop what it started.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts the clip and returns a handle for Stop; 0 when nothing could be played.
    virtual int Play(std::shared_ptr<const AudioClip> clip) = 0;
    // Silences a voice; unknown or finished handles are ignored.
    virtual void Stop(int voice) = 0;
    // The loudness of everything, playing or to come: 0 silent, 1 as the clips were made.
    // An output with no control over its loudness keeps playing as it is.
    virtual void SetVolume(float /*level*/) {}
};

// No sound device: headless runs and tests. Remembers what was asked for.
class SilentAudio final : public AudioOutput {
public:
    int Play(std::shared_ptr<const AudioClip>) override { return ++plays_; }
    void Stop(int) override { ++stops_; }
    void SetVolume(float level) override { volume_ = level; }
    int Plays() const { return plays_; }
    int Stops() const { return stops_; }
    float Volume() const { return volume_; }

private:
    int plays_ = 0;
    int stops_ = 0;
    float volume_ = 1.0f;
};

} // namespace tevik
