#pragma once

#include "engine/runtime/DumpRegistry.h"
#include "engine/scene/ComponentRegistry.h"

namespace tevik {

// The registries with every game component, button operation and dump. They are filled from
// the code alone and only read after, so one set serves every game a process runs, on any
// number of threads at once.
class GameRegistries {
public:
    GameRegistries();

    // The process's one set, made on first use.
    static const GameRegistries& Shared();

    const ComponentRegistry& Components() const { return components_; }
    const DumpRegistry& Dumps() const { return dumps_; }

private:
    ComponentRegistry components_;
    DumpRegistry dumps_;
};

} // namespace tevik
