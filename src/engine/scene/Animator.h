#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace tevik {

// An animation controller reduced to what the game drives: named boolean parameters and named
// states. Each state lists the parameter values it needs; the current state is the first whose
// conditions all hold, else the default state. The renderer may show the state; the game only
// sets parameters and reads states.
class Animator : public Component {
public:
    struct State {
        std::string name;
        std::map<std::string, bool> when;
    };

    void ReadFields(FieldReader& fields) override;
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    const std::string& CurrentState() const;
    const std::map<std::string, bool>& Parameters() const { return parameters_; }

private:
    std::map<std::string, bool> parameters_;
    std::vector<State> states_;
    std::string defaultState_ = "Idle";
};

} // namespace tevik
