#pragma once

#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/components/TextManager.h"
#include "game/screens/StableButtons.h"
#include "game/simulation/NewAnatolianStats.h"
#include "support/SceneFiles.h"
#include "support/TestServices.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace tevik::test {

// The main screen's shipped character and texts files, with stand-ins for the mask button of the
// to-do panel, the mask in the room and the to-do controller (kept inactive, so it never starts a
// game of its own), opened as a screen of their own. The language flag is
// process-wide: each test starts in English and leaves it so.
class CharacterFixture : public testing::Test {
public:
    // A pop-up's wording is drawn from the same random service as the character's draws; tests
    // that script a draw made after a pop-up queue this for the wording first.
    static constexpr int kFirstWording = 0;

protected:
    CharacterFixture() {
        RegisterGameComponents(registry, dumps);
        files.Write("character.json", Shipped("character.json"));
        files.Write("texts.json", Shipped("texts.json"));
        files.Write("standins.json", R"({"objects": [
            {"name": "Controller", "active": false, "components": [{"type": "ToDoManager", "doList": "ToDoList",
                                                               "actionMinutes": 30}]},
            {"name": "Room", "children": [{"name": "Tevik", "children": [{"name": "Mask", "active": false}]}]},
            {"name": "ToDoPanel", "children": [{"name": "MaskButton", "components": [
                {"type": "Image", "picture": "todo_mask_off.svg"},
                {"type": "Button", "onClick": [{"target": "/StableButtons", "component": "StableButtons",
                                                "call": "EquipMask"}]}]}]}]})");
        const std::string screen = files.Write(
            "main.json", R"({"include": ["standins.json", "character.json", "texts.json"]})");
        runtime = std::make_unique<Runtime>(services.all, registry, std::vector{screen});
        runtime->OpenScreen(0);
        stats = runtime->FindComponent<NewAnatolianStats>();
        texts = runtime->FindComponent<TextManager>();
        // Tests count every pop-up an evaluation opens, so the cap must not drop any.
        texts->popupLimit = 1000;
    }
    ~CharacterFixture() override { StableButtons::language = 0; }

    // A file of the main screen as the game ships it.
    static std::string Shipped(const std::string& name) {
        std::ifstream file(std::string(TEVIK_ASSET_DIR) + "/scenes/main/" + name);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Queues draws of the random service in the order they will be made.
    void Draws(std::initializer_list<int> values) {
        for (int value : values)
            services.random.QueueInt(value);
    }

    // The pop-ups open now, oldest first, as the texts' dump shows them.
    nlohmann::json PopUps() { return dumps.Dump(*runtime, "popups", "")["open"]; }
    // The info page's lines, empty slots left out.
    std::vector<std::string> InfoLines() {
        std::vector<std::string> lines;
        for (const auto& line : dumps.Dump(*runtime, "info", ""))
            if (!line.get<std::string>().empty()) lines.push_back(line);
        return lines;
    }
    // Closes every open pop-up, as the player would, and lets the frame end.
    void CloseAll() {
        for (const auto& popUp : PopUps())
            runtime->Click(At(popUp["path"].get<std::string>() + "/Button"));
        runtime->RunFrame(0.02f);
    }

    // The object at an absolute path of the screen; fails the test when there is none.
    GameObject& At(const std::string& path) {
        GameObject* object = runtime->Find(path);
        if (!object) throw std::runtime_error("no object at " + path);
        return *object;
    }

    // Runs `change` on the character and returns every field it changed, with its new value.
    nlohmann::json ChangesOf(const std::function<void()>& change) {
        const nlohmann::json before = stats->ToJson();
        change();
        const nlohmann::json after = stats->ToJson();
        nlohmann::json changed = nlohmann::json::object();
        for (const auto& [name, value] : after.items())
            if (before.at(name) != value) changed[name] = value;
        return changed;
    }

    // Marks the game as under way, as the difficulty answer does.
    void StartGame() { services.preferences.SetInt("Started", 1); }

    TestServices services;
    ComponentRegistry registry;
    DumpRegistry dumps;
    SceneFiles files;
    std::unique_ptr<Runtime> runtime;
    NewAnatolianStats* stats = nullptr;
    TextManager* texts = nullptr;
};

} // namespace tevik::test
