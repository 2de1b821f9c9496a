#include "apps/desktop/VoiceHandles.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace tevik {

// Counts a new start on the channel and encodes channel and count.
int VoiceHandles::Issue(int channel) {
    if (channel < 0 || channel >= static_cast<int>(generations_.size()))
        throw std::out_of_range("no mixer channel " + std::to_string(channel));
    const int channels = static_cast<int>(generations_.size());
    int& generation = generations_[static_cast<std::size_t>(channel)];
    // Wrap before the handle would overflow; a handle that old is long forgotten.
    if (generation >= std::numeric_limits<int>::max() / channels - 1) generation = 0;
    ++generation;
    return generation * channels + channel;
}

// Decodes a handle and checks it is the channel's newest.
std::optional<int> VoiceHandles::ChannelOf(int handle) const {
    const int channels = static_cast<int>(generations_.size());
    if (handle <= 0 || channels == 0) return std::nullopt;
    const int channel = handle % channels;
    const int generation = handle / channels;
    // Generation 0 was never handed out: such a number is no handle at all.
    if (generation == 0 || generations_[static_cast<std::size_t>(channel)] != generation)
        return std::nullopt;
    return channel;
}

} // namespace tevik
