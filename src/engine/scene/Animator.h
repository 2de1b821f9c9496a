#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/ClipPlayer.h"
#include "engine/scene/Component.h"

namespace tevik {

// An animation controller: named boolean parameters, named states and the clips they play.
// Each state lists the parameter values it needs; the current state is the first whose
// conditions all hold, else the default state. Every frame the current state's clip moves the
// objects it names (the animator's own object or objects below it); a change of state, or the
// object showing again after it was hidden, starts the new clip from its beginning and puts
// back what the old one moved. The game only sets parameters and reads states, so the rules
// never wait for a clip.
class Animator : public Component {
public:
    struct State {
        std::string name;
        std::map<std::string, bool> when;
        std::string clip;
    };

    void ReadFields(FieldReader& fields) override;
    void Update() override;
    bool NeedsUpdate() const override;
    void OnDestroy() override;
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    const std::string& CurrentState() const;
    const std::map<std::string, bool>& Parameters() const { return parameters_; }
    // Plays the current state's clip again from its beginning (a strum on each tap).
    void Replay();
    // True while the clip playing changes what is on screen.
    bool Moving() const;
    // True while the clip playing is a slow loop (a breath, a sway: a loop of a second or
    // more), which looks as smooth at a lower frame rate as at the full one.
    bool PlayingSlowLoop() const;

private:
    ClipPlayer* ClipOf(const std::string& state);
    ClipPlayer* FindClip(const std::string& name);
    void Switch(ClipPlayer* clip);

    std::map<std::string, bool> parameters_;
    std::vector<State> states_;
    std::string defaultState_ = "Idle";
    std::string defaultClip_;
    // A deque, as each player's references are bound where it stands once the tree exists.
    std::deque<ClipPlayer> clips_;
    // With false, a clip played once waits at its end until Replay: a strum only when tapped.
    bool playOnShow_ = true;
    ClipPlayer* playing_ = nullptr;
    float time_ = 0.0f;
    int lastFrame_ = -2;
};

} // namespace tevik
