// The desktop game: reads the command line, wires the real services, opens the first screen
// and runs the window until the player closes it.

#include "apps/common/GameSetup.h"
#include "apps/common/PlayRecorder.h"
#include "apps/common/ProgramFiles.h"
#include "apps/desktop/CommandLine.h"
#include "apps/desktop/DesktopLoop.h"
#include "apps/desktop/DesktopWindow.h"
#include "apps/desktop/LocaleLanguage.h"
#include "apps/desktop/MixerAudio.h"
#include "apps/desktop/OffscreenCamera.h"
#include "apps/desktop/SceneRenderer.h"
#include "apps/desktop/SdlLibraries.h"
#include "apps/desktop/WindowDisplayMode.h"
#include "apps/desktop/WindowMemory.h"
#include "apps/desktop/notifications/SystemdNotifications.h"
#include "apps/common/Platform.h"
#include "apps/tools/headless/ScriptRunner.h"
#include "engine/scene/SceneError.h"
#include "engine/services/DiskDataFolder.h"
#include "engine/services/ScriptedRandom.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/SettableClock.h"
#include "engine/services/StderrLog.h"
#include "engine/services/SystemClock.h"
#include "engine/services/XmlPreferenceStore.h"

#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace tevik {
namespace {

// The folder for saves: the one asked for, else the one SDL names for the game's user data.
std::string DataFolderPath(const LaunchOptions& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    char* prefPath = SDL_GetPrefPath("Tevik", "Tevik");
    if (!prefPath) throw std::runtime_error(std::string("no folder for saves: ") + SDL_GetError());
    std::string path = prefPath;
    SDL_free(prefPath);
    return path;
}

// What --record adds: the game reads a clock set just before each input, draws through a
// journal, and a copy of the data folder as it was at the start goes beside the script.
struct Recording {
    SettableClock gameClock;
    ScriptedRandom random{std::make_unique<SeededRandom>(std::random_device{}())};
    std::ofstream script;
    std::string startCopy;

    Recording(const std::string& file, const std::string& dataFolder) : script(file), startCopy(file + ".start") {
        if (!script) throw std::runtime_error("cannot write the recording " + file);
        std::error_code error;
        std::filesystem::remove_all(startCopy, error);
        std::filesystem::create_directories(startCopy, error);
        // A first game has no folder yet: it starts from nothing, and so does its copy.
        if (std::filesystem::exists(dataFolder))
            std::filesystem::copy(dataFolder, startCopy, std::filesystem::copy_options::recursive, error);
        if (error) throw std::runtime_error("cannot copy the data folder to " + startCopy + ": " + error.message());
        startCopy = std::filesystem::absolute(startCopy).string();
    }
};

// Builds everything, opens screen 0 and runs the loop; errors leave as exceptions.
void Play(const CommandLine& options) {
    SdlLibraries sdl;
    SystemClock systemClock;
    SeededRandom seeded(std::random_device{}());
    const std::string dataPath = DataFolderPath(options.launch);
    std::unique_ptr<Recording> recording =
        options.recordFile.empty() ? nullptr : std::make_unique<Recording>(options.recordFile, dataPath);
    Clock& clock = recording ? static_cast<Clock&>(recording->gameClock) : systemClock;
    Random& random = recording ? static_cast<Random&>(recording->random) : seeded;
    StderrLog log;
    DiskDataFolder dataFolder(dataPath);
    XmlPreferenceStore preferences(dataFolder, log);
    SystemdNotifications notifications(log, dataFolder.PathText());
    LocaleLanguage systemLanguage;
    FixedLanguage chosenLanguage(options.launch.lang.value_or(""),
                                 FixedLanguage::Strength::Override);
    SystemLanguage& language =
        options.launch.lang ? static_cast<SystemLanguage&>(chosenLanguage) : systemLanguage;
    const auto mixer = MixerAudio::Open(log);
    SilentAudio silence;
    AudioOutput& audio = mixer ? static_cast<AudioOutput&>(*mixer) : silence;
    WindowDisplayMode display;
    Services services{clock,         random,   log,   preferences, dataFolder,
                      notifications, language, audio, display};

    GameSetup game(services, options.launch.assetDir, options.screensFile);
    Runtime& runtime = game.Engine();
    runtime.SetDeveloperMode(options.launch.debug);
    std::unique_ptr<PlayRecorder> recorder;
    if (recording) {
        recorder = std::make_unique<PlayRecorder>(recording->script, runtime, systemClock,
                                                  recording->gameClock, recording->random);
        recorder->Begin(language.IsTurkish() ? "tr" : "en", recording->startCopy);
        runtime.SetInputObserver(recorder.get());
    }
    // A broken screen is refused before any window opens.
    if (recorder) recorder->OpenScreen(0);
    else runtime.OpenScreen(0);

    WindowMemory memory(dataFolder, log);
    DesktopWindow window("Tevik", memory.Recall());
    display.Attach(window);
    SceneRenderer renderer(window.Renderer(), options.launch.assetDir + "/pictures",
                           ProgramFiles::FontFolder(), log);
    DesktopLoop(runtime, renderer).Run();
    if (const auto placement = window.Placement()) memory.Keep(*placement);
}

// Plays a script with the headless runner's services, drawing a picture at each "shot" step.
void PlayScript(const CommandLine& options) {
    std::ifstream script(options.scriptFile);
    if (!script) throw std::runtime_error("cannot open the script " + options.scriptFile);
    SdlLibraries sdl;
    const LaunchOptions& launch = options.launch;
    HeadlessServices services(launch.dataDir.empty() ? DefaultDataFolder() : launch.dataDir,
                              launch.lang.value_or(LanguageFromEnvironment()), launch.lang.has_value());
    GameSetup game(services.All(), launch.assetDir, options.screensFile);
    game.Engine().SetDeveloperMode(launch.debug);
    OffscreenCamera camera(launch.assetDir + "/pictures", ProgramFiles::FontFolder(), services.Log());
    const std::filesystem::path folder = options.shotFolder.empty() ? "." : options.shotFolder;
    ScriptRunner runner(services, game, std::cout);
    runner.SetShotTaker([&](GameObject& root, const std::string& file) {
        camera.Shoot(root, (folder / file).string());
    });
    runner.Run(script);
}

} // namespace
} // namespace tevik

int main(int argc, char** argv) {
    tevik::CommandLine options;
    try {
        options = tevik::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const tevik::UsageError& error) {
        std::cerr << "tevik: " << error.what() << '\n' << tevik::CommandLine::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << tevik::CommandLine::Usage();
        return 0;
    }
    try {
        if (options.scriptFile.empty()) tevik::Play(options);
        else tevik::PlayScript(options);
    } catch (const tevik::SceneError& error) {
        std::cerr << "tevik: broken scene: " << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "tevik: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
