#pragma once

namespace tevik {

class ComponentRegistry;

// Registers every component type of the game, and the operations buttons may call, by the
// names scene files use.
void RegisterGameComponents(ComponentRegistry& registry);

} // namespace tevik
