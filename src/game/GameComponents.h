#pragma once

namespace tevik {

class ComponentRegistry;
class DumpRegistry;

// Registers every component type of the game by the name scene files use, the operations
// buttons may call, and the views the headless runner can dump. Each part of the game
// registers its own in a function of its folder.
void RegisterGameComponents(ComponentRegistry& components, DumpRegistry& dumps);

void RegisterSchedulingComponents(ComponentRegistry& components, DumpRegistry& dumps);
void RegisterSimulationComponents(ComponentRegistry& components, DumpRegistry& dumps);
void RegisterTextComponents(ComponentRegistry& components, DumpRegistry& dumps);
void RegisterScreenComponents(ComponentRegistry& components, DumpRegistry& dumps);
void RegisterSettingsComponents(ComponentRegistry& components, DumpRegistry& dumps);

} // namespace tevik
