// The game in a browser page. The page (site/page.js) loads the saved folder from IndexedDB
// before main runs, then calls the exported functions below when it is hidden or the player
// goes back; the browser drives the frames.

#include "apps/desktop/CommandLine.h"
#include "apps/web/BrowserGame.h"
#include "engine/scene/SceneError.h"

#include <cstdio>
#include <emscripten.h>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

// Lives as long as the page: main returns while the browser goes on calling the frames.
std::unique_ptr<tevik::BrowserGame> game;

EM_JS(void, PageFault, (const char* text), { Module.tevikFault(UTF8ToString(text)); });
EM_JS(void, PageEnded, (), { Module.tevikEnded(); });
EM_JS(void, PageFirstFrame, (), {
    console.log("tevik: first frame at " + performance.now().toFixed(0) + " ms");
});

// Stops the game for good and tells the page why.
void Fail(const std::string& why) {
    emscripten_cancel_main_loop();
    game.reset();
    PageFault(why.c_str());
}

// Runs `step` on the game; an error ends the game with its message on the page.
template <typename Step>
void Guarded(Step step) {
    if (!game) return;
    try {
        step(*game);
    } catch (const tevik::SceneError& error) {
        Fail(std::string("broken scene: ") + error.what());
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void RunFrame() {
    static bool shown = false;
    Guarded([](tevik::BrowserGame& running) {
        if (!running.Frame()) {
            emscripten_cancel_main_loop();
            PageEnded();
        } else if (!shown) {
            shown = true;
            PageFirstFrame();
        }
    });
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tevik_suspend() {
    Guarded([](tevik::BrowserGame& running) { running.Suspend(); });
}

EMSCRIPTEN_KEEPALIVE void tevik_back() {
    Guarded([](tevik::BrowserGame& running) { running.Back(); });
}

// For the browser test: "x y" of an object's centre on the logical screen ("" when it is not
// shown), and a dump as JSON ("" when there is none). The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* tevik_locate(const char* path) {
    static std::string answer;
    answer.clear();
    Guarded([&](tevik::BrowserGame& running) {
        if (const auto centre = running.ShownCentre(path))
            answer = std::to_string(centre->x) + " " + std::to_string(centre->y);
    });
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tevik_dump(const char* name, const char* argument) {
    static std::string answer;
    answer.clear();
    try {
        if (game) answer = game->Dump(name, argument);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tevik: no dump %s: %s\n", name, error.what());
    }
    return answer.c_str();
}

} // extern "C"

int main(int argc, char** argv) {
    // The page packs the assets at /assets; its address may add --lang.
    std::vector<std::string> arguments = {"--assets", "/assets"};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    try {
        const auto options = tevik::CommandLine::Parse(arguments);
        game = std::make_unique<tevik::BrowserGame>(options);
    } catch (const tevik::SceneError& error) {
        PageFault((std::string("broken scene: ") + error.what()).c_str());
        return 1;
    } catch (const std::exception& error) {
        PageFault(error.what());
        return 1;
    }
    emscripten_set_main_loop(RunFrame, 0, 0);
    return 0;
}
