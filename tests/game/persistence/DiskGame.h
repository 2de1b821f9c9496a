/*
 * Runs the game in a test over a real folder, with a settable clock, a fixed random seed, a
 * captured log and silent audio. The constructor registers the components and builds the runtime;
 * OpenMain then opens the main screen and fills manager and texts, which the pop-up queries depend
 * on. After that a test drives the game with Press and Frame and looks at the log, the pop-ups or
 * the folder. SaveAGame uses a short-lived DiskGame of its own to leave a known save behind for a
 * later one to open.
 */
#pragma once

#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Label.h"
#include "engine/services/AudioOutput.h"
#include "engine/services/CapturedLog.h"
#include "engine/services/DiskDataFolder.h"
#include "engine/services/NotificationRecorder.h"
#include "engine/services/ScriptedRandom.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/SettableClock.h"
#include "engine/services/SystemLanguage.h"
#include "engine/services/XmlPreferenceStore.h"
#include "game/GameComponents.h"
#include "game/components/TextManager.h"
#include "game/todolist/ToDoManager.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace tevik::test {

// The game as a start makes it over a folder on disk: the folder (which finishes or drops an
// interrupted commit), the preference file, and the shipped screens.
class DiskGame {
public:
    explicit DiskGame(const std::string& path) : folder(path), preferences(folder, log) {
        RegisterGameComponents(registry, dumps);
        runtime = std::make_unique<Runtime>(
            all, registry,
            std::vector<std::string>{TEVIK_ASSET_DIR "/scenes/start.json",
                                     TEVIK_ASSET_DIR "/scenes/main.json"});
    }
    // The runtime goes first, while the services and registries it was given still exist.
    ~DiskGame() { runtime.reset(); }

    // One fixed day for all times, so the saved events and the clock's 11:35 differ only by hours
    // and minutes.
    static DateTime At(int hour, int minute) {
        return DateTime::FromCalendar(2026, 3, 14, hour, minute, 0);
    }

    // Saves a game under way in the folder at `path`: the last event at 9:00, actions that
    // finish at 9:30 and 10:00 (due when the clock reads 11:35), at 12:00 and at 12:30.
    static void SaveAGame(const std::string& path) {
        DiskGame game(path);
        game.preferences.SetInt("Started", 1);
        game.OpenMain();
        for (const auto& [action, hour, minute] :
             {std::tuple{Actions::kt3Music, 9, 30}, std::tuple{Actions::kt6ReadingBook, 10, 0},
              std::tuple{Actions::kt5PlayingGames, 12, 0}, std::tuple{Actions::kt3Music, 12, 30}}) {
            auto record = std::make_shared<ActionHolder>();
            record->actualAction = action;
            record->finishTime = At(hour, minute);
            game.manager->doList->actions->push_back(record);
        }
        game.manager->lastEventTime = At(9, 0);
        game.manager->Save();
        // Save alone leaves the writing to the end of a frame, and no frame runs here: at 11:35
        // one would complete the 9:30 and 10:00 actions. Suspend gets the files onto the disk with
        // all four still listed.
        game.runtime->Suspend();
    }

    void OpenMain() {
        // Screens are numbered by their place in the constructor's list: 0 is start.json, 1 is
        // main.json.
        runtime->OpenScreen(1);
        manager = runtime->FindComponent<ToDoManager>();
        texts = runtime->FindComponent<TextManager>();
    }
    void Frame() { runtime->RunFrame(1.0f / 60.0f); }
    void Press(const std::string& path) { runtime->Click(*runtime->Find(path)); }
    bool Logged(std::string_view part) const {
        for (const std::string& line : log.Lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The message of the first pop-up open under the canvas with this title; "" for none.
    std::string PopUpTextTitled(const std::string& title) const {
        std::string found;
        texts->parentCanvas->VisitDepthFirst([&](GameObject& object) {
            const GameObject* topic = object.FindChild("TopicHolder");
            const GameObject* text = object.FindChild("Pop Up Text");
            // Objects lacking either child are not pop-ups of this form. Once a text is found the
            // remaining visits do nothing, which is how the first match wins.
            if (!topic || !text || !found.empty()) return;
            if (topic->GetComponentInChildren<Label>()->text == title)
                found = text->GetComponentInChildren<Label>()->text;
        });
        return found;
    }
    // Pop-ups open under the canvas with this title.
    int PopUpsTitled(const std::string& title) const {
        int count = 0;
        texts->parentCanvas->VisitDepthFirst([&](GameObject& object) {
            const GameObject* topic = object.FindChild("TopicHolder");
            // An object waiting to be destroyed is still in the tree, but is not counted.
            if (!topic || object.PendingDestroy()) return;
            const Label* label = topic->GetComponentInChildren<Label>();
            count += label && label->text == title;
        });
        return count;
    }

    SettableClock clock{At(11, 35)};
    ScriptedRandom random{std::make_unique<SeededRandom>(7)};
    CapturedLog log;
    // Members are built in the order declared, so log and folder must stay above preferences,
    // which takes both, and all services above `all`.
    DiskDataFolder folder;
    XmlPreferenceStore preferences;
    NotificationRecorder notifications;
    FixedLanguage language{"en"};
    SilentAudio audio;
    Services all{clock, random, log, preferences, folder, notifications, language, audio};
    ComponentRegistry registry;
    DumpRegistry dumps;
    std::unique_ptr<Runtime> runtime;
    // Null until OpenMain; the runtime owns the component.
    ToDoManager* manager = nullptr;
    TextManager* texts = nullptr;
};

} // namespace tevik::test
