#include "engine/runtime/DumpRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/screens/StableButtons.h"

namespace tevik {

// Components of bars, list slots, menu, start screen and small scene behaviours.
void RegisterScreenComponents(ComponentRegistry& components, DumpRegistry&) {
    components.Register<StableButtons>("StableButtons");
    components.Operation<StableButtons>("StableButtons", "EquipMask", &StableButtons::EquipMask);
}

} // namespace tevik
