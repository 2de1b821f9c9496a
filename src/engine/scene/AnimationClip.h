#pragma once

#include <optional>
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
    // The path of the object it moves; none for the animator's own object.
    std::optional<std::string> target;
    AnimatedProperty property = AnimatedProperty::Scale;
    Ease ease = Ease::InOut;
    std::vector<AnimationKey> keys;

    // Sets the property of `object`, which looked as `rest` before, as it is `time` seconds
    // into the clip.
    void Apply(GameObject& object, const RestPose& rest, float time) const;
};

// A named piece of motion read from a scene file: tracks of keys over `length` seconds,
// played once (holding its last keys) or looped. Nothing changes a clip once it is read (the
// objects it moves are its player's), so every build of the same node shares one.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = true;
    std::vector<AnimationTrack> tracks;

    // Reads one clip record.
    void Read(FieldReader& record);
    // The field of the record where a track's target stands.
    static std::string TargetField(std::size_t track);
    // True once a clip played once has reached its end.
    bool Finished(float time) const { return !loop && time >= length; }
};

// The eased share (0 to 1) of the way between two keys for a share `t` of the time.
float Eased(Ease ease, float t);

} // namespace tevik
