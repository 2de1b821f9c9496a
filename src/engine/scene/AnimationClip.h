#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace tevik {

class FieldReader;
class GameObject;

// How a track moves between two keys.
enum class Ease { Linear, In, Out, InOut, Step };

// What a track changes on its object. Position and rotation move the object away from where
// the layout put it, scale and colour multiply its own, and a picture replaces its image's.
enum class AnimatedProperty { Position, Rotation, Scale, Color, Alpha, Picture };

// The values of every property a clip may touch, as an object had them before any clip did.
struct RestPose {
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    Color color;
    std::string picture;

    static RestPose Of(const GameObject& object);
    void ApplyTo(GameObject& object) const;
};

// One key: when it is reached (seconds from the clip's start) and the value there: numbers for
// position (x, y), rotation (degrees), scale (x, y), colour (r, g, b, a) or alpha; a picture
// name for picture swaps.
struct AnimationKey {
    float at = 0.0f;
    std::vector<float> value;
    std::string picture;
};

// The keys of one property of one object, in time order.
struct AnimationTrack {
    GameObject* target = nullptr;
    AnimatedProperty property = AnimatedProperty::Scale;
    Ease ease = Ease::InOut;
    std::vector<AnimationKey> keys;
    RestPose rest;

    // Sets the property as it is `time` seconds into the clip.
    void Apply(float time) const;
};

// A named piece of motion read from a scene file: tracks of keys over `length` seconds,
// played once (holding its last keys) or looped.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = true;
    std::deque<AnimationTrack> tracks;

    // Reads one clip record; the tracks without a target move `owner`.
    void Read(FieldReader& record, GameObject& owner);
    // Remembers how each target looks before the clip first moves it.
    void TakeRestPoses();
    // Shows the clip `time` seconds after it began.
    void Apply(float time) const;
    // Puts every target back as it was before the clip.
    void Restore() const;
    // True once a clip played once has reached its end.
    bool Finished(float time) const { return !loop && time >= length; }
};

// The eased share (0 to 1) of the way between two keys for a share `t` of the time.
float Eased(Ease ease, float t);

} // namespace tevik
