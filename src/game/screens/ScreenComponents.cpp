#include "engine/runtime/DumpRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"

namespace tevik {

// Components of bars, list slots, menu, start screen and small scene behaviours.
void RegisterScreenComponents(ComponentRegistry&, DumpRegistry&) {}

} // namespace tevik
