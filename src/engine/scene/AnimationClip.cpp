/*
 * Reads animation clips from scene records and poses objects from them at a given time.
 * AnimationClip::Read checks everything up front: each track ends up with at least one key, keys
 * in time order and the right count of numbers per key. Sampling relies on this and indexes
 * without checks. Applying a track computes its value from the keys around the time and combines
 * it with a RestPose, so that pose must be captured before a clip first changes the object.
 */
#include "engine/scene/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/scene/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Image.h"

namespace tevik {

namespace {

// A new property needs an entry here, a count in Arity and a case in AnimationTrack::Apply.
const std::map<std::string, AnimatedProperty> kProperties{
    {"position", AnimatedProperty::Position}, {"rotation", AnimatedProperty::Rotation},
    {"scale", AnimatedProperty::Scale},       {"color", AnimatedProperty::Color},
    {"alpha", AnimatedProperty::Alpha},       {"picture", AnimatedProperty::Picture}};

const std::map<std::string, Ease> kEases{{"linear", Ease::Linear}, {"in", Ease::In},
                                         {"out", Ease::Out},       {"inOut", Ease::InOut},
                                         {"step", Ease::Step}};

// How many numbers a key of the property holds.
std::size_t Arity(AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::Position:
    case AnimatedProperty::Scale: return 2;
    case AnimatedProperty::Color: return 4;
    case AnimatedProperty::Rotation:
    case AnimatedProperty::Alpha: return 1;
    // ReadKey handles picture keys before it asks for a count, since they carry a name instead of
    // numbers.
    case AnimatedProperty::Picture: return 0;
    }
    return 0;
}

// An absent or empty field gives `fallback`; an unknown name is refused. The last line
// dereferences `found`, so it depends on Fail not returning.
template <class T> T Named(FieldReader& record, const std::string& field,
                           const std::map<std::string, T>& names, T fallback) {
    std::string name;
    record.Read(field, name);
    if (name.empty()) return fallback;
    const auto found = names.find(name);
    if (found == names.end()) record.Fail(field, "unknown value \"" + name + "\"");
    return found->second;
}

void ReadKey(FieldReader& record, AnimationTrack& track) {
    AnimationKey key;
    record.Read("at", key.at);
    if (track.property == AnimatedProperty::Picture) {
        record.Read("picture", key.picture);
        if (key.picture.empty()) record.Fail("picture", "a picture swap needs a picture");
    } else {
        record.Read("to", key.value);
        if (key.value.size() != Arity(track.property))
            record.Fail("to", "expected " + std::to_string(Arity(track.property)) + " numbers");
    }
    // Equal times are allowed and make a jump: with keys at 0, 1 and 1, time 1 already samples the
    // third.
    if (!track.keys.empty() && key.at < track.keys.back().at)
        record.Fail("at", "keys must be in time order");
    track.keys.push_back(std::move(key));
}

// The numbers between the two keys around `time`, eased.
std::vector<float> Sample(const AnimationTrack& track, float time) {
    const auto& keys = track.keys;
    // Finds the first key strictly later than `time`, so a time exactly on a key counts as having
    // reached it. Before the first key its value holds, and from the last key on the last value
    // holds.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey& key) { return t < key.at; });
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;
    const AnimationKey& before = *(next - 1);
    const float span = next->at - before.at;
    // Keys 10 at 0 s and 20 at 2 s, sampled at 0.5 s with InOut: the time share 0.25 eases to
    // 0.15625, giving 11.5625.
    const float share = Eased(track.ease, span > 0.0f ? (time - before.at) / span : 1.0f);
    std::vector<float> values(before.value.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = before.value[i] + (next->value[i] - before.value[i]) * share;
    return values;
}

// The picture of the last key reached (the first key's before it).
const std::string& PictureAt(const AnimationTrack& track, float time) {
    const AnimationKey* shown = &track.keys.front();
    // Keys are in time order, so the last match is the latest one reached; among equal times the
    // later entry wins.
    for (const AnimationKey& key : track.keys)
        if (key.at <= time) shown = &key;
    return shown->picture;
}

} // namespace

// Each curve maps 0 to 0 and 1 to 1, so keys are met exactly. At 0.25, In gives 0.0625 and Out
// 0.4375; Step holds 0 until the share is 1.
float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOut: return t * t * (3.0f - 2.0f * t);
    case Ease::Step: return t < 1.0f ? 0.0f : 1.0f;
    }
    return t;
}

RestPose RestPose::Of(const GameObject& object) {
    RestPose pose;
    pose.position = object.Local().position;
    pose.rotation = object.Local().eulerDegrees;
    pose.scale = object.Local().scale;
    // Without an Image the colour and picture keep their defaults, and ApplyTo skips them in the
    // same way.
    if (const Image* image = object.GetComponent<Image>()) {
        pose.color = image->color;
        pose.picture = image->picture;
    }
    return pose;
}

void RestPose::ApplyTo(GameObject& object) const {
    object.Local().position = position;
    object.Local().eulerDegrees = rotation;
    object.Local().scale = scale;
    if (Image* image = object.GetComponent<Image>()) {
        image->color = color;
        image->picture = picture;
    }
}

// Works from `rest`, not the object's present values, so repeated calls don't accumulate: a rest
// scale of 2 with a sampled 1.5 gives 3 every time.
void AnimationTrack::Apply(GameObject& object, const RestPose& rest, float time) const {
    Transform& local = object.Local();
    Image* image = object.GetComponent<Image>();
    if (property == AnimatedProperty::Picture) {
        if (image) image->picture = PictureAt(*this, time);
        return;
    }
    const std::vector<float> v = Sample(*this, time);
    switch (property) {
    case AnimatedProperty::Position:
        local.position = {rest.position.x + v[0], rest.position.y + v[1], rest.position.z};
        break;
    case AnimatedProperty::Rotation:
        local.eulerDegrees = {rest.rotation.x, rest.rotation.y, rest.rotation.z + v[0]};
        break;
    case AnimatedProperty::Scale:
        local.scale = {rest.scale.x * v[0], rest.scale.y * v[1], rest.scale.z};
        break;
    case AnimatedProperty::Color:
        // This writes alpha too, so when a Color and an Alpha track share an object, the one
        // applied later decides its alpha.
        if (image)
            image->color = {rest.color.r * v[0], rest.color.g * v[1], rest.color.b * v[2],
                            rest.color.a * v[3]};
        break;
    case AnimatedProperty::Alpha:
        if (image) image->color.a = rest.color.a * v[0];
        break;
    case AnimatedProperty::Picture: break;
    }
}

void AnimationClip::Read(FieldReader& record) {
    record.Read("name", name);
    if (name.empty()) record.Fail("name", "a clip needs a name");
    record.Read("length", length);
    // Written as a negation so that NaN is refused as well.
    if (!(length > 0.0f)) record.Fail("length", "a clip lasts more than 0 seconds");
    record.Read("loop", loop);
    record.Records("tracks", [&](FieldReader& trackRecord) {
        AnimationTrack& track = tracks.emplace_back();
        if (trackRecord.Has("target")) trackRecord.Read("target", track.target.emplace());
        // The property is read before the ease and the keys, because it picks the default ease and
        // the form each key must have.
        track.property = Named(trackRecord, "property", kProperties, AnimatedProperty::Scale);
        if (!trackRecord.Has("property")) trackRecord.Fail("property", "missing");
        track.ease = Named(trackRecord, "ease", kEases,
                           track.property == AnimatedProperty::Picture ? Ease::Step : Ease::InOut);
        trackRecord.Records("keys", [&](FieldReader& key) { ReadKey(key, track); });
        if (track.keys.empty()) trackRecord.Fail("keys", "a track needs at least one key");
    });
}

// The index counts from 0, so 2 gives "tracks[2].target"; the names must match those used in Read.
std::string AnimationClip::TargetField(std::size_t track) {
    return "tracks[" + std::to_string(track) + "].target";
}

} // namespace tevik
