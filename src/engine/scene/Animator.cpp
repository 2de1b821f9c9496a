#include "engine/scene/Animator.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/FieldReader.h"

namespace tevik {

void Animator::ReadFields(FieldReader& fields) {
    std::vector<std::string> names;
    fields.Read("parameters", names);
    for (const auto& name : names) parameters_[name] = false;
    fields.Read("default", defaultState_);
    fields.Read("defaultClip", defaultClip_);
    fields.Read("playOnShow", playOnShow_);
    fields.Records("clips", [this](FieldReader& record) {
        clips_.emplace_back(record.ReadOnce<AnimationClip>(), record, Owner());
    });
    fields.Records("states", [this](FieldReader& record) {
        State state;
        record.Read("name", state.name);
        std::vector<std::string> conditions;
        record.Read("when", conditions);
        // "Flag" needs the flag set, "!Flag" needs it clear.
        for (const auto& condition : conditions) {
            const bool negated = condition.starts_with('!');
            state.when[negated ? condition.substr(1) : condition] = !negated;
        }
        record.Read("clip", state.clip);
        if (!state.clip.empty() && !FindClip(state.clip))
            record.Fail("clip", "no clip named \"" + state.clip + "\"");
        states_.push_back(std::move(state));
    });
    if (!defaultClip_.empty() && !FindClip(defaultClip_))
        fields.Fail("defaultClip", "no clip named \"" + defaultClip_ + "\"");
}

// Keeps the current state's clip going; a hidden spell or a new state starts a clip afresh.
void Animator::Update() {
    if (!NeedsUpdate()) return;
    const bool wasHidden = lastFrame_ != Engine().FrameCount() - 1;
    lastFrame_ = Engine().FrameCount();
    ClipPlayer* clip = ClipOf(CurrentState());
    if (clip != playing_ || wasHidden) {
        Switch(clip);
        if (playing_ && !playOnShow_ && wasHidden) time_ = playing_->Clip().length;
    } else {
        time_ += Engine().DeltaTime();
    }
    if (playing_) playing_->Apply(time_);
}

// Clips are only for the eye. Left out of the frames while nobody watches, the animator counts
// as hidden then and starts its clip afresh when someone watches again.
bool Animator::NeedsUpdate() const { return Engine().Presenting(); }

void Animator::OnDestroy() {
    if (playing_) playing_->Restore();
    playing_ = nullptr;
}

// Puts back what the old clip moved before the new one notes how things look untouched.
void Animator::Switch(ClipPlayer* clip) {
    if (playing_) playing_->Restore();
    playing_ = clip;
    time_ = 0.0f;
    if (clip) clip->TakeRestPoses();
}

void Animator::Replay() { time_ = 0.0f; }

bool Animator::Moving() const { return playing_ && !playing_->Clip().Finished(time_); }

bool Animator::PlayingSlowLoop() const {
    constexpr float kSlowLoopSeconds = 1.0f;
    return playing_ && playing_->Clip().loop && playing_->Clip().length >= kSlowLoopSeconds;
}

ClipPlayer* Animator::ClipOf(const std::string& state) {
    for (const auto& candidate : states_)
        if (candidate.name == state) return FindClip(candidate.clip);
    return state == defaultState_ ? FindClip(defaultClip_) : nullptr;
}

ClipPlayer* Animator::FindClip(const std::string& name) {
    if (name.empty()) return nullptr;
    for (auto& clip : clips_)
        if (clip.Clip().name == name) return &clip;
    return nullptr;
}

void Animator::SetBool(const std::string& parameter, bool value) { parameters_[parameter] = value; }

bool Animator::GetBool(const std::string& parameter) const {
    const auto found = parameters_.find(parameter);
    return found != parameters_.end() && found->second;
}

const std::string& Animator::CurrentState() const {
    for (const auto& state : states_) {
        bool holds = true;
        for (const auto& [parameter, wanted] : state.when) holds = holds && GetBool(parameter) == wanted;
        if (holds) return state.name;
    }
    return defaultState_;
}

} // namespace tevik
