#include "engine/scene/Animator.h"

#include "engine/scene/FieldReader.h"

namespace tevik {

void Animator::ReadFields(FieldReader& fields) {
    std::vector<std::string> names;
    fields.Read("parameters", names);
    for (const auto& name : names) parameters_[name] = false;
    fields.Read("default", defaultState_);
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
        states_.push_back(std::move(state));
    });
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
