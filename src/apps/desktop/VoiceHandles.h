#pragma once

#include <optional>
#include <vector>

namespace tevik {

// Hands out the voice numbers the audio service returns. A mixer channel is reused once its
// sound ends, so a handle names a channel and how many times that channel had been started;
// a stale handle then cannot stop the newer sound on the same channel.
class VoiceHandles {
public:
    // Handles for a mixer of `channels` channels.
    explicit VoiceHandles(int channels) : generations_(static_cast<std::size_t>(channels), 0) {}

    // A fresh handle for a sound just started on `channel`; never 0.
    int Issue(int channel);
    // The channel a handle names, while the handle is still the newest on it.
    std::optional<int> ChannelOf(int handle) const;

private:
    std::vector<int> generations_;
};

} // namespace tevik
