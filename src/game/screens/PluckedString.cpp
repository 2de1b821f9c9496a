#include "game/screens/PluckedString.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tevik {

namespace {

// The string's starting shape: pulled aside at one fifth of its length, like a pick near the
// bridge. A fixed shape rather than noise keeps every note identical from run to run and
// leaves the game's random draws untouched.
std::vector<float> PluckShape(std::size_t length) {
    std::vector<float> shape(length);
    const float pickAt = static_cast<float>(length) / 5.0f;
    for (std::size_t i = 0; i < length; ++i) {
        const float x = static_cast<float>(i);
        shape[i] = x < pickAt
                       ? x / pickAt
                       : (static_cast<float>(length) - x) / (static_cast<float>(length) - pickAt);
        shape[i] -= 0.5f;
    }
    return shape;
}

// Ramps the last few milliseconds down to silence, so a note cut short does not click.
void FadeOut(std::vector<std::int16_t>& samples) {
    const std::size_t ramp = std::min<std::size_t>(samples.size(), PluckedString::SampleRate / 100);
    for (std::size_t i = 0; i < ramp; ++i) {
        auto& sample = samples[samples.size() - 1 - i];
        sample =
            static_cast<std::int16_t>(sample * static_cast<float>(i) / static_cast<float>(ramp));
    }
}

} // namespace

std::shared_ptr<AudioClip> PluckedString::Synthesize(float frequency, float seconds,
                                                     float volume) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = SampleRate;
    if (frequency <= 0.0f || seconds <= 0.0f) return clip;
    const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(SampleRate / frequency));
    std::vector<float> line = PluckShape(period);
    const auto total = static_cast<std::size_t>(seconds * SampleRate);
    clip->samples.reserve(total);
    // Each pass averages neighbouring samples of the delay line: the string loses its high
    // partials first and dies away. The damping keeps long notes from ringing on.
    constexpr float damping = 0.99f;
    const float loudness = 0.8f * 32767.0f * std::clamp(volume, 0.0f, 1.0f);
    for (std::size_t n = 0; n < total; ++n) {
        const std::size_t i = n % period;
        const float current = line[i];
        const float next = line[(i + 1) % period];
        clip->samples.push_back(static_cast<std::int16_t>(std::lround(current * loudness)));
        line[i] = damping * 0.5f * (current + next);
    }
    FadeOut(clip->samples);
    return clip;
}

} // namespace tevik
