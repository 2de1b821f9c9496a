#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Label.h"
#include "engine/services/AudioOutput.h"
#include "engine/services/CapturedLog.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/NotificationRecorder.h"
#include "engine/services/ScriptedRandom.h"
#include "engine/services/SeededRandom.h"
#include "engine/services/SettableClock.h"
#include "engine/services/SystemLanguage.h"
#include "engine/services/TempDataFolder.h"
#include "game/GameComponents.h"
#include "game/screens/StableButtons.h"
#include "game/simulation/NewAnatolianStats.h"
#include "game/todolist/ToDoManager.h"

namespace tevik::testing {

// The main screen of the real scene files on doubles of every service: a clock that moves only
// when told, scripted draws, captured log lines and notifications, a fresh temporary data folder.
// The clock starts at 10:00.
class MainScreenFixture : public ::testing::Test {
protected:
    static constexpr int kMainScreen = 1;

    MainScreenFixture() {
        StableButtons::language = 0;
        RegisterGameComponents(registry, dumps);
        runtime = std::make_unique<Runtime>(
            services, registry,
            std::vector<std::string>{TEVIK_ASSET_DIR "/scenes/start.json",
                                     TEVIK_ASSET_DIR "/scenes/main.json"});
    }

    // A time today, as the player's phone shows it.
    static DateTime At(int hour, int minute, int second = 0) {
        return DateTime::FromCalendar(2026, 3, 14, hour, minute, second);
    }

    // The shared list, the same object before and after the screen opens.
    ToDoList& SharedList() {
        auto slot = runtime->AssetSlot("ToDoList", typeid(ToDoList),
                                       [] { return std::make_shared<ToDoList>(); });
        return *std::static_pointer_cast<ToDoList>(slot);
    }
    ActionList& List() { return *SharedList().actions; }
    // Puts a record in the shared list, as a loaded save would.
    void Saved(Actions action, DateTime finish) {
        auto record = std::make_shared<ActionHolder>();
        record->actualAction = action;
        record->finishTime = finish;
        List().push_back(record);
    }
    // Marks a game under way, so the screen opens as a continuation.
    void GameUnderWay() { preferences.SetInt("Started", 1); }

    // Builds the main screen; its start operation runs with the first frame.
    void Open() {
        runtime->OpenScreen(kMainScreen);
        manager = runtime->FindComponent<ToDoManager>();
        stats = runtime->FindComponent<NewAnatolianStats>();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(stats, nullptr);
    }
    // Opens the screen and runs its first frame.
    void OpenAndStart() {
        Open();
        Frame();
    }
    void Frame(float seconds = 1.0f / 60.0f) { runtime->RunFrame(seconds); }
    void Press(const std::string& path) {
        GameObject* object = runtime->Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(runtime->Click(*object)) << path;
    }
    GameObject& Object(const std::string& path) {
        GameObject* object = runtime->Find(path);
        if (!object) throw std::runtime_error("no object at " + path);
        return *object;
    }
    std::string LabelText(const std::string& path) {
        return Object(path).GetComponentInChildren<Label>()->text;
    }

    // Counts log lines equal to `line`.
    int LogCount(const std::string& line) const {
        return static_cast<int>(std::count(log.Lines().begin(), log.Lines().end(), line));
    }

    SettableClock clock{At(10, 0)};
    ScriptedRandom random{std::make_unique<SeededRandom>(7)};
    CapturedLog log;
    MemoryPreferenceStore preferences;
    TempDataFolder folder;
    NotificationRecorder notifications;
    FixedLanguage language{"en"};
    SilentAudio audio;
    Services services{clock, random, log, preferences, folder, notifications, language, audio};
    ComponentRegistry registry;
    DumpRegistry dumps;
    std::unique_ptr<Runtime> runtime;
    ToDoManager* manager = nullptr;
    NewAnatolianStats* stats = nullptr;
};

} // namespace tevik::testing
