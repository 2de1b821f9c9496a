#include "game/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace tevik {

void RegisterGameComponents(ComponentRegistry&) {}

} // namespace tevik
