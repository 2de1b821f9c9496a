#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/components/TextManager.h"
#include "game/simulation/NewAnatolianStats.h"
#include "support/TestServices.h"

namespace tevik::test {

// A main screen cut down to the character, its StableButtons, and stand-ins for the objects of
// the texts that it shows and hides (end screen, brain panel, knowledge pop-up parent).
class CharacterFixture : public testing::Test {
protected:
    CharacterFixture() {
        RegisterGameComponents(registry, dumps);
        // Until the texts register their component the screen needs it registered here.
        if (!registry.Create("TextManager")) registry.Register<TextManager>("TextManager");
        runtime = std::make_unique<Runtime>(services.all, registry,
                                            std::vector<std::string>{TEVIK_TEST_DATA_DIR "/character/main.json"});
        runtime->OpenScreen(0);
        stats = runtime->FindComponent<NewAnatolianStats>();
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
    std::unique_ptr<Runtime> runtime;
    NewAnatolianStats* stats = nullptr;
};

} // namespace tevik::test
