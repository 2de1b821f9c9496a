#pragma once

#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Label.h"
#include "game/GameComponents.h"
#include "game/components/TextManager.h"
#include "game/screens/StableButtons.h"
#include "game/simulation/NewAnatolianStats.h"
#include "support/SceneFiles.h"
#include "support/TestServices.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace tevik::test {

// The main screen's own texts file, next to a bare character record, opened as a screen of its
// own. Tests meet the pop-up template, the info page and the end screen exactly as the game
// ships them. The language flag is process-wide, so each test starts in English and leaves it so.
class TextsScreen : public testing::Test {
protected:
    TextsScreen() {
        RegisterGameComponents(registry, dumps);
        StableButtons::language = 0;
        const std::string screen =
            files.Write("main.json", R"({"include": ["character.json", "texts.json"]})");
        files.Write("character.json", R"({"objects": [{"name": "Character",
            "components": [{"type": "NewAnatolianStats"}]}]})");
        files.Write("texts.json", ShippedTexts());
        runtime = std::make_unique<Runtime>(services.all, registry, std::vector{screen});
        runtime->OpenScreen(0);
        texts = runtime->FindComponent<TextManager>();
        stats = runtime->FindComponent<NewAnatolianStats>();
    }
    ~TextsScreen() override { StableButtons::language = 0; }

    static std::string ShippedTexts() {
        std::ifstream file(std::string(TEVIK_ASSET_DIR) + "/scenes/main/texts.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The text of the first label in the object at the path or below it.
    std::string TextAt(const std::string& path) {
        GameObject* object = runtime->Find(path);
        Label* label = object ? object->GetComponentInChildren<Label>() : nullptr;
        if (!label) ADD_FAILURE() << "no label at " << path;
        return label ? label->text : std::string();
    }
    Label* LabelAt(const std::string& path) {
        GameObject* object = runtime->Find(path);
        return object ? object->GetComponentInChildren<Label>() : nullptr;
    }

    // Presses the close button of a pop-up by its path, then lets the frame end.
    void Close(const std::string& popUp) {
        GameObject* button = runtime->Find(popUp + "/Button");
        ASSERT_NE(button, nullptr) << popUp;
        ASSERT_TRUE(runtime->Click(*button)) << popUp;
        runtime->RunFrame(0.02f);
    }

    nlohmann::json Dump(const std::string& name) { return dumps.Dump(*runtime, name, ""); }
    // The open pop-ups of the "popups" dump, oldest first.
    nlohmann::json OpenPopUps() { return Dump("popups")["open"]; }

    TestServices services;
    ComponentRegistry registry;
    DumpRegistry dumps;
    SceneFiles files;
    std::unique_ptr<Runtime> runtime;
    TextManager* texts = nullptr;
    NewAnatolianStats* stats = nullptr;
};

} // namespace tevik::test
