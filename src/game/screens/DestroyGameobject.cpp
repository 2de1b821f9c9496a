/*
 * Hands the owning object to the engine, which does the removal.
 */
#include "game/screens/DestroyGameobject.h"

#include "engine/runtime/Runtime.h"

namespace tevik {

void DestroyGameobject::DestroyIt() {
    Engine().Destroy(Owner());
}

} // namespace tevik
