#include "engine/runtime/DumpRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"

namespace tevik {

// Components of the to-do list, its controller and the menu's action buttons.
void RegisterSchedulingComponents(ComponentRegistry&, DumpRegistry&) {}

} // namespace tevik
