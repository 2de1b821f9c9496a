/*
 * Fills both registries in the constructor; Shared relies on C++ initialising a local static once,
 * even across threads.
 */
#include "apps/common/GameRegistries.h"

#include "game/GameComponents.h"

namespace tevik {

GameRegistries::GameRegistries() { RegisterGameComponents(components_, dumps_); }

const GameRegistries& GameRegistries::Shared() {
    static const GameRegistries registries;
    return registries;
}

} // namespace tevik
