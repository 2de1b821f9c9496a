#include "engine/runtime/DumpRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"

namespace tevik {

// Components of the character and its state.
void RegisterSimulationComponents(ComponentRegistry&, DumpRegistry&) {}

} // namespace tevik
