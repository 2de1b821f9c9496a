/*
 * Covers the life of a voice handle: Issue hands one out for a channel, and ChannelOf maps it back
 * until the same channel is issued again. Handles that are stale or were never issued give
 * nullopt, while a channel outside the table makes Issue throw.
 */
#include "apps/desktop/VoiceHandles.h"

#include <gtest/gtest.h>
#include <set>

namespace tevik {
namespace {

TEST(VoiceHandles, EachStartGetsItsOwnHandleNamingItsChannel) {
    VoiceHandles handles(8);
    std::set<int> seen;
    // Later rounds reuse the same eight channels, so the 24 handles must differ across reuse too.
    for (int round = 0; round < 3; ++round)
        for (int channel = 0; channel < 8; ++channel) {
            const int handle = handles.Issue(channel);
            EXPECT_NE(handle, 0);
            EXPECT_TRUE(seen.insert(handle).second) << "handle " << handle << " given twice";
            EXPECT_EQ(handles.ChannelOf(handle), channel);
        }
}

TEST(VoiceHandles, OlderHandleOfReusedChannelNoLongerReachesIt) {
    VoiceHandles handles(4);
    const int first = handles.Issue(2);
    const int second = handles.Issue(2);
    EXPECT_EQ(handles.ChannelOf(first), std::nullopt);
    EXPECT_EQ(handles.ChannelOf(second), 2);
}

TEST(VoiceHandles, HandlesNeverIssuedNameNoChannel) {
    VoiceHandles handles(4);
    handles.Issue(1);
    // 1 and 3 are valid channel numbers here, yet a bare channel number must not pass as a handle.
    for (int bogus : {0, -5, 1, 3, 1000})
        EXPECT_EQ(handles.ChannelOf(bogus), std::nullopt) << bogus;
}

TEST(VoiceHandles, ChannelOutsideTheMixerIsRefused) {
    VoiceHandles handles(4);
    EXPECT_THROW(handles.Issue(4), std::out_of_range);
    EXPECT_THROW(handles.Issue(-1), std::out_of_range);
}

} // namespace
} // namespace tevik
