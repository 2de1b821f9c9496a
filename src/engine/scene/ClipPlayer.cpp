/*
 * Plays a clip over three lists matched by index: tracks, target objects and rest poses.
 * TakeRestPoses has to run before Apply or Restore, as both work from the poses it notes.
 */
#include "engine/scene/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/FieldReader.h"

namespace tevik {

ClipPlayer::ClipPlayer(std::shared_ptr<const AnimationClip> clip, FieldReader& record, GameObject& owner)
    : clip_(std::move(clip)), targets_(clip_->tracks.size(), &owner), rests_(clip_->tracks.size()) {
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const auto& target = clip_->tracks[i].target;
        if (!target) continue;
        record.DeferRef(AnimationClip::TargetField(i), *target,
                        [this, i](GameObject& object, const RefSite&) { targets_[i] = &object; });
    }
}

void ClipPlayer::TakeRestPoses() {
    for (std::size_t i = 0; i < targets_.size(); ++i) rests_[i] = RestPose::Of(*targets_[i]);
}

void ClipPlayer::Apply(float time) const {
    // A loop wraps round: 2.5 seconds into a one second clip shows 0.5. A clip played once holds
    // its end instead.
    const float at = clip_->loop ? std::fmod(time, clip_->length) : std::min(time, clip_->length);
    for (std::size_t i = 0; i < targets_.size(); ++i) clip_->tracks[i].Apply(*targets_[i], rests_[i], at);
}

void ClipPlayer::Restore() const {
    for (std::size_t i = 0; i < targets_.size(); ++i) rests_[i].ApplyTo(*targets_[i]);
}

} // namespace tevik
