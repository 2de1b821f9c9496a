#include "engine/runtime/DumpRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"

namespace tevik {

// Components of texts, pop-ups, onboarding and the end screen.
void RegisterTextComponents(ComponentRegistry&, DumpRegistry&) {}

} // namespace tevik
