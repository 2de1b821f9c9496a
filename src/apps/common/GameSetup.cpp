/*
 * Turns a screens manifest into the scene paths the Runtime is built over, then applies the stored
 * settings through the same services. A bad manifest throws before the runtime exists, so no
 * setting has reached the platform by then.
 */
#include "apps/common/GameSetup.h"

#include "engine/scene/SceneError.h"
#include "engine/scene/SceneFile.h"
#include "game/settings/PlayerSettings.h"

namespace tevik {

GameSetup::GameSetup(Services& services, const std::string& assetDir, const std::string& manifest) {
    const std::string screens = manifest.empty() ? assetDir + "/scenes/screens.json" : manifest;
    runtime_ = std::make_unique<Runtime>(services, registries_.Components(), ScreenFiles(screens));
    // The sound and the window are as the player left them from the first frame on.
    PlayerSettings::Load(services.preferences).ApplyToPlatform(services);
}

std::vector<std::string> GameSetup::ScreenFiles(const std::string& manifestPath) {
    const auto manifest = SceneFile::Load(manifestPath);
    // Keeps the slash: "a/screens.json" gives "a/". Without one, npos + 1 wraps to 0 and the
    // folder is empty.
    const std::string folder = manifestPath.substr(0, manifestPath.find_last_of('/') + 1);
    // A missing key becomes null, which the array test below refuses like a wrong type.
    const auto& screens = manifest->document.contains("screens") ? manifest->document["screens"]
                                                                 : nlohmann::json();
    if (!screens.is_array() || screens.empty())
        throw SceneError(manifest->name, "", "screens", "expected a non-empty array of scene files");
    std::vector<std::string> files;
    for (const auto& screen : screens) {
        if (!screen.is_string()) throw SceneError(manifest->name, "", "screens", "expected file names");
        files.push_back(folder + screen.get<std::string>());
    }
    return files;
}

} // namespace tevik
