#pragma once

#include "apps/common/GameSetup.h"
#include "apps/desktop/CommandLine.h"
#include "apps/desktop/DesktopLoop.h"
#include "apps/desktop/DesktopWindow.h"
#include "apps/desktop/LocaleLanguage.h"
#include "apps/desktop/MixerAudio.h"
#include "apps/desktop/SceneRenderer.h"
#include "apps/desktop/SdlLibraries.h"
#include "apps/web/BrowserNotifications.h"
#include "engine/services/AudioOutput.h"
#include "engine/services/DiskDataFolder.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/StderrLog.h"
#include "engine/services/SystemClock.h"
#include "engine/services/SystemLanguage.h"
#include "engine/services/XmlPreferenceStore.h"

#include <memory>
#include <optional>
#include <string>

namespace tevik {

// The game in a browser page: the desktop's services, window, drawing and input, with the
// page's notifications, and frames run when the page asks for them rather than in a loop of its
// own. The data folder is the page's saved folder (/data, kept in IndexedDB by the page).
class BrowserGame {
public:
    // Where the page keeps the saved folder and the fonts it packs.
    static constexpr const char* kDataFolder = "/data/";
    static constexpr const char* kFontFolder = "/fonts";

    // Builds everything and opens the first screen. Throws SceneError and std::runtime_error.
    explicit BrowserGame(const CommandLine& options);

    // Runs a frame when one is due: input is waiting, or the pacer's wait is over. False once
    // the game has ended (its quit step has run).
    bool Frame();
    // The page is hidden or closing: what is pending is saved now.
    void Suspend() { runtime_.Suspend(); }
    // The browser's back gesture or button.
    void Back() { runtime_.PressBack(); }

    // For programs that drive the page (the browser test): where an object shown on screen
    // lies, as the centre of its rect on the logical screen, or nothing when it is not shown;
    // and the headless runner's dumps as JSON text. Throws std::invalid_argument for an
    // unknown dump.
    std::optional<Vec2> ShownCentre(const std::string& path);
    std::string Dump(const std::string& name, const std::string& argument);

private:
    SdlLibraries sdl_;
    SystemClock clock_;
    SeededRandom random_;
    StderrLog log_;
    DiskDataFolder dataFolder_;
    XmlPreferenceStore preferences_;
    BrowserNotifications notifications_;
    LocaleLanguage systemLanguage_;
    FixedLanguage chosenLanguage_;
    std::unique_ptr<MixerAudio> mixer_;
    SilentAudio silence_;
    Services services_;
    GameSetup game_;
    Runtime& runtime_;
    DesktopWindow window_;
    SceneRenderer renderer_;
    DesktopLoop loop_;
    double nextFrameAt_ = 0;
    bool ended_ = false;
};

} // namespace tevik
