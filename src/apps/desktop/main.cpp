// The desktop game: reads the command line, wires the services, opens the first screen and
// runs the window until the player closes it.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "apps/desktop/CommandLine.h"
#include "apps/desktop/DesktopLoop.h"
#include "apps/desktop/DesktopWindow.h"
#include "apps/desktop/LocaleLanguage.h"
#include "apps/desktop/MixerAudio.h"
#include "apps/desktop/SceneRenderer.h"
#include "apps/desktop/SdlLibraries.h"
#include "apps/desktop/StandInServices.h"
#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneError.h"
#include "engine/services/NotificationRecorder.h"
#include "game/GameComponents.h"

namespace tevik {
namespace {

const std::string kAssetDir = TEVIK_ASSET_DIR;
const char* const kFontDir = "/usr/share/fonts/truetype/dejavu";

// The scene files of a screen list ({"screens": [names]}), each name beside the list.
std::vector<std::string> ReadScreenList(const std::string& path) {
    const auto list = SceneFile::Load(path);
    const auto screens = list->document.find("screens");
    if (screens == list->document.end() || !screens->is_array() || screens->empty())
        throw SceneError(path, "", "screens", "expected a non-empty array of scene file names");
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::vector<std::string> files;
    for (const auto& name : *screens) {
        if (!name.is_string()) throw SceneError(path, "", "screens", "expected scene file names");
        files.push_back((folder / name.get<std::string>()).string());
    }
    return files;
}

// The folder for saves: the one asked for, else the system's per-user folder for the game.
std::string DataFolderPath(const CommandLine& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    char* prefPath = SDL_GetPrefPath("Tevik", "Tevik");
    if (!prefPath) throw std::runtime_error(std::string("no folder for saves: ") + SDL_GetError());
    std::string path = prefPath;
    SDL_free(prefPath);
    return path;
}

// Builds everything, opens screen 0 and runs the loop; errors leave as exceptions.
void Play(const CommandLine& options) {
    SdlLibraries sdl;
    StandInClock clock;
    StandInRandom random;
    StandInLog log;
    StandInPreferences preferences;
    StandInDataFolder dataFolder(DataFolderPath(options));
    NotificationRecorder notifications;
    LocaleLanguage systemLanguage;
    FixedLanguage chosenLanguage(options.language.value_or(""));
    SystemLanguage& language = options.language ? static_cast<SystemLanguage&>(chosenLanguage) : systemLanguage;
    const auto mixer = MixerAudio::Open(log);
    SilentAudio silence;
    AudioOutput& audio = mixer ? static_cast<AudioOutput&>(*mixer) : silence;
    Services services{clock, random, log, preferences, dataFolder, notifications, language, audio};

    ComponentRegistry components;
    DumpRegistry dumps;
    RegisterGameComponents(components, dumps);
    const std::string screens = options.screensFile.empty() ? kAssetDir + "/scenes/screens.json" : options.screensFile;
    Runtime runtime(services, components, ReadScreenList(screens));
    runtime.SetDeveloperMode(options.debug);
    // A broken screen is refused before any window opens.
    runtime.OpenScreen(0);

    DesktopWindow window("Tevik");
    SceneRenderer renderer(window.Renderer(), kAssetDir + "/pictures", kFontDir, log);
    DesktopLoop(runtime, window, renderer).Run();
}

} // namespace
} // namespace tevik

int main(int argc, char** argv) {
    tevik::CommandLine options;
    try {
        options = tevik::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "tevik: " << error.what() << '\n' << tevik::CommandLine::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << tevik::CommandLine::Usage();
        return 0;
    }
    try {
        tevik::Play(options);
    } catch (const tevik::SceneError& error) {
        std::cerr << "tevik: broken scene: " << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "tevik: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
