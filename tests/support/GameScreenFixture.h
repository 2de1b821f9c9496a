#pragma once

#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Label.h"
#include "game/GameComponents.h"
#include "game/components/TextManager.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/screens/StableButtons.h"
#include "game/simulation/NewAnatolianStats.h"
#include "game/todolist/ToDoManager.h"
#include "support/SceneFiles.h"
#include "support/TestServices.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tevik::test {

// The game stood up for one test: every service as its double, every game component and dump
// registered, and a runtime over the shipped screens, over scene texts the test writes, or over
// chosen parts of the main screen. The language flag is process-wide: each test starts in
// English and leaves it as it found it.
class GameScreenFixture : public ::testing::Test {
protected:
    static constexpr int kMainScreen = 1;

    GameScreenFixture() : savedLanguage_(StableButtons::language) {
        RegisterGameComponents(registry, dumps);
        StableButtons::language = 0;
    }
    ~GameScreenFixture() override { StableButtons::language = savedLanguage_; }

    // A file of the main screen (under scenes/main/) as the game ships it.
    static std::string ShippedMainFile(const std::string& name) {
        std::ifstream file(std::string(TEVIK_ASSET_DIR) + "/scenes/main/" + name);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Runtimes built from now on run over this bundle instead of the plain doubles.
    void UsePlatform(Services& bundle) { platform_ = &bundle; }
    // Builds the runtime over these scene files, one a screen; none is open yet.
    void UseFiles(std::vector<std::string> paths) {
        runtime = std::make_unique<Runtime>(*platform_, registry, std::move(paths));
    }
    // Builds the runtime over the shipped start and main screens; none is open yet.
    void UseShippedScreens() {
        UseFiles({TEVIK_ASSET_DIR "/scenes/start.json", TEVIK_ASSET_DIR "/scenes/main.json"});
    }

    // Opens a screen of the built runtime and finds the game's controller, character and texts.
    void OpenScreen(int index) {
        runtime->OpenScreen(index);
        manager = runtime->FindComponent<ToDoManager>();
        stats = runtime->FindComponent<NewAnatolianStats>();
        texts = runtime->FindComponent<TextManager>();
    }
    // Builds the runtime over these scene texts, one a screen, and opens screen 0.
    Runtime& OpenScreens(const std::vector<std::string>& screens) {
        UseFiles(files.WriteScreens(screens));
        OpenScreen(0);
        return *runtime;
    }
    // Builds the runtime over this one scene text and opens it.
    Runtime& Open(const std::string& screen) { return OpenScreens({screen}); }
    // A scene part with a switched-off controller, for screens opened without the list's own
    // files: the texts' end screen wires its restart button to it.
    static constexpr const char* kInactiveController = R"({"objects": [
        {"name": "Controller", "active": false, "components": [{"type": "ToDoManager", "doList": "ToDoList",
                                                               "actionMinutes": 30}]}]})";

    // Opens a screen made of these named files (text each), included in this order.
    Runtime& OpenParts(const std::vector<std::pair<std::string, std::string>>& parts) {
        nlohmann::json include = nlohmann::json::array();
        for (const auto& [name, text] : parts) {
            files.Write(name, text);
            include.push_back(name);
        }
        UseFiles({files.Write("main.json", nlohmann::json{{"include", include}}.dump())});
        OpenScreen(0);
        return *runtime;
    }

    // Runs one frame. Before the first, a continued game's list and state as the test set them
    // up are written to the save files, so the start operation loads them as it would after
    // a real absence.
    void Frame(float seconds = 1.0f / 60.0f) {
        if (runtime->FrameCount() == 0 && manager &&
            services.preferences.HasKey(PreferenceKeys::Started)) {
            manager->Save();
            runtime->Suspend();
        }
        runtime->RunFrame(seconds);
    }
    // Clicks the button at the path; fails the test when there is none or it does not click.
    void Press(const std::string& path) {
        GameObject* object = runtime->Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(runtime->Click(*object)) << path;
    }

    // The object at an absolute path of the screen; throws when there is none.
    GameObject& Object(const std::string& path) const {
        GameObject* object = runtime->Find(path);
        if (!object) throw std::runtime_error("no object at " + path);
        return *object;
    }
    // The component of type T on the object at the path; throws when there is none.
    template <class T> T& Get(const std::string& path) const {
        T* component = Object(path).GetComponent<T>();
        if (!component) throw std::runtime_error("no such component at " + path);
        return *component;
    }
    // The first label in the object at the path or below it, null when there is none.
    Label* LabelAt(const std::string& path) const {
        GameObject* object = runtime->Find(path);
        return object ? object->GetComponentInChildren<Label>() : nullptr;
    }
    // The text of that label; fails the test when there is none.
    std::string TextAt(const std::string& path) const {
        Label* label = LabelAt(path);
        if (!label) ADD_FAILURE() << "no label at " << path;
        return label ? label->text : std::string();
    }

    // The shared to-do list, the same object before and after a screen opens.
    ToDoList& SharedList() {
        auto slot = runtime->AssetSlot("ToDoList", typeid(ToDoList),
                                       [] { return std::make_shared<ToDoList>(); });
        return *std::static_pointer_cast<ToDoList>(slot);
    }
    // The records of the shared list.
    ActionList& List() { return *SharedList().actions; }

    // Counts log lines equal to `line`.
    int LogCount(const std::string& line) const {
        const auto& lines = services.log.Lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    // The named dump of the open screen, whole.
    nlohmann::json Dump(const std::string& name) { return dumps.Dump(*runtime, name, ""); }
    // The pop-ups open now, oldest first, as the texts' dump shows them.
    nlohmann::json OpenPopUps() { return Dump("popups")["open"]; }
    // Presses the close button of a pop-up by its path, then lets the frame end.
    void Close(const std::string& popUp) {
        Press(popUp + "/Button");
        runtime->RunFrame(0.02f);
    }
    // Closes every open pop-up, as the player would, and lets the frame end.
    void CloseAll() {
        for (const auto& popUp : OpenPopUps())
            runtime->Click(Object(popUp["path"].get<std::string>() + "/Button"));
        runtime->RunFrame(0.02f);
    }

    TestServices services;
    SceneFiles files;
    ComponentRegistry registry;
    DumpRegistry dumps;
    std::unique_ptr<Runtime> runtime;
    ToDoManager* manager = nullptr;
    NewAnatolianStats* stats = nullptr;
    TextManager* texts = nullptr;

private:
    Services* platform_ = &services.all;
    int savedLanguage_;
};

} // namespace tevik::test
