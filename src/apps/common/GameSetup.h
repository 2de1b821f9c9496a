#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"

namespace tevik {

// The registries with every game component and dump, and a runtime over the game's screens.
// Programs own one and give it their services.
class GameSetup {
public:
    // Reads the screens manifest: `manifest` when given, else scenes/screens.json of the asset
    // folder, and hands the stored sound and full-screen settings to the platform. Throws
    // SceneError.
    GameSetup(Services& services, const std::string& assetDir, const std::string& manifest = "");

    Runtime& Engine() { return *runtime_; }
    const DumpRegistry& Dumps() const { return dumps_; }
    DumpRegistry& Dumps() { return dumps_; }

    // The scene files by screen index, as a manifest lists them; the names are of files
    // beside the manifest.
    static std::vector<std::string> ScreenFiles(const std::string& manifest);

private:
    ComponentRegistry components_;
    DumpRegistry dumps_;
    std::unique_ptr<Runtime> runtime_;
};

} // namespace tevik
