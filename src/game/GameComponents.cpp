/*
 * Hands the same two registries to the registration functions of five parts of the game, from
 * scheduling to settings, registering nothing itself.
 */
#include "game/GameComponents.h"

namespace tevik {

void RegisterGameComponents(ComponentRegistry& components, DumpRegistry& dumps) {
    RegisterSchedulingComponents(components, dumps);
    RegisterSimulationComponents(components, dumps);
    RegisterTextComponents(components, dumps);
    RegisterScreenComponents(components, dumps);
    RegisterSettingsComponents(components, dumps);
}

} // namespace tevik
