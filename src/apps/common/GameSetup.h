#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/common/GameRegistries.h"
#include "engine/runtime/Runtime.h"

namespace tevik {

// A runtime over the game's screens, with the process's registries of every game component
// and dump. Programs own one and give it their services.
class GameSetup {
public:
    // Reads the screens manifest: `manifest` when given, else scenes/screens.json of the asset
    // folder, and hands the stored sound and full-screen settings to the platform. Throws
    // SceneError.
    GameSetup(Services& services, const std::string& assetDir, const std::string& manifest = "");

    Runtime& Engine() { return *runtime_; }
    const DumpRegistry& Dumps() const { return registries_.Dumps(); }

    // The scene files by screen index, as a manifest lists them; the names are of files
    // beside the manifest.
    static std::vector<std::string> ScreenFiles(const std::string& manifest);

private:
    const GameRegistries& registries_ = GameRegistries::Shared();
    std::unique_ptr<Runtime> runtime_;
};

} // namespace tevik
