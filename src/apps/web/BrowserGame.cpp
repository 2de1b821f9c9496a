/*
 * Builds the game on the browser's services and runs it one frame per call. The constructor opens
 * screen 0; after that each Frame either returns early, steps the loop and sets the time of the
 * next step, or shuts the runtime down.
 */
#include "apps/web/BrowserGame.h"

#include "apps/desktop/DrawList.h"

#include <SDL.h>
#include <emscripten.h>
#include <random>

namespace tevik {

namespace {

double SecondsNow() {
    return emscripten_get_now() / 1000.0;
}

} // namespace

// Members are built in the order the header declares them, and later ones use earlier ones:
// services_ needs the stores and the mixer, game_ needs services_. Without a mixer, silence_ takes
// its place.
BrowserGame::BrowserGame(const CommandLine& options)
    : random_(std::random_device{}()),
      dataFolder_(kDataFolder),
      preferences_(dataFolder_, log_),
      notifications_(clock_),
      chosenLanguage_(options.launch.lang.value_or(""), FixedLanguage::Strength::Override),
      mixer_(MixerAudio::Open(log_)),
      services_{clock_,
                random_,
                log_,
                preferences_,
                dataFolder_,
                notifications_,
                options.launch.lang ? static_cast<SystemLanguage&>(chosenLanguage_) : systemLanguage_,
                mixer_ ? static_cast<AudioOutput&>(*mixer_) : silence_},
      game_(services_, options.launch.assetDir),
      runtime_(game_.Engine()),
      window_("Tevik", std::nullopt),
      renderer_(window_.Renderer(), options.launch.assetDir + "/pictures", kFontFolder, log_),
      loop_(runtime_, renderer_) {
    runtime_.SetDeveloperMode(options.launch.debug);
    runtime_.OpenScreen(0);
}

std::optional<Vec2> BrowserGame::ShownCentre(const std::string& path) {
    const GameObject* object = runtime_.Find(path);
    if (!object) return std::nullopt;
    // An object can exist in the runtime and still be missing from the draw list; it then counts
    // as not shown.
    const DrawList shown = DrawList::Collect(runtime_.Root(), DesktopWindow::LogicalScreen());
    for (const DrawItem& item : shown.Items())
        if (item.object == object) return item.rect.Centre();
    return std::nullopt;
}

std::string BrowserGame::Dump(const std::string& name, const std::string& argument) {
    return game_.Dumps().Dump(runtime_, name, argument).dump();
}

bool BrowserGame::Frame() {
    // Keeps later calls away from a runtime that has been shut down.
    if (ended_) return false;
    // The page calls at the display rate; a still screen needs only the pacer's slow frames.
    if (SecondsNow() < nextFrameAt_ && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
    if (!loop_.Step()) {
        runtime_.Shutdown();
        ended_ = true;
        return false;
    }
    // Measured after the step, so the wait starts when its work is done.
    nextFrameAt_ = SecondsNow() + loop_.SecondsToNextStep();
    return true;
}

} // namespace tevik
