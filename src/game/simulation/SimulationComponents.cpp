#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/simulation/NewAnatolianStats.h"

namespace tevik {

namespace {

// The character's record, or one field of it when the argument names one.
nlohmann::json DumpCharacter(Runtime& runtime, const std::string& field) {
    const NewAnatolianStats* stats = runtime.FindComponent<NewAnatolianStats>();
    if (!stats) throw std::invalid_argument("the open screen has no NewAnatolianStats");
    nlohmann::json record = stats->ToJson();
    if (field.empty()) return record;
    if (!record.contains(field))
        throw std::invalid_argument("the character has no field \"" + field + "\"");
    return record[field];
}

} // namespace

// Components of the character and its state.
void RegisterSimulationComponents(ComponentRegistry& components, DumpRegistry& dumps) {
    components.Register<NewAnatolianStats>("NewAnatolianStats");
    // Controls a scene may give the player or a developer; nothing in the game calls them.
    components.Operation<NewAnatolianStats>("NewAnatolianStats", "calculate",
                                            &NewAnatolianStats::calculate);
    components.Operation<NewAnatolianStats>("NewAnatolianStats", "Kill", &NewAnatolianStats::Kill);
    components.Operation<NewAnatolianStats>("NewAnatolianStats", "Infect",
                                            &NewAnatolianStats::Infect);
    components.Operation<NewAnatolianStats>("NewAnatolianStats", "Reset",
                                            &NewAnatolianStats::Reset);
    dumps.Add("character", DumpCharacter);
}

} // namespace tevik
