#pragma once

#include <memory>
#include <vector>

#include "engine/scene/AnimationClip.h"

namespace tevik {

class FieldReader;
class GameObject;

// A clip on one animator: the objects its tracks move and how each looked before the clip.
class ClipPlayer {
public:
    // The tracks without a target move `owner`; the others are bound once the tree exists.
    // The player must stay where it is until then.
    ClipPlayer(std::shared_ptr<const AnimationClip> clip, FieldReader& record, GameObject& owner);

    const AnimationClip& Clip() const { return *clip_; }
    // Remembers how each target looks before the clip first moves it.
    void TakeRestPoses();
    // Shows the clip `time` seconds after it began.
    void Apply(float time) const;
    // Puts every target back as it was before the clip.
    void Restore() const;

private:
    std::shared_ptr<const AnimationClip> clip_;
    std::vector<GameObject*> targets_;
    std::vector<RestPose> rests_;
};

} // namespace tevik
