#pragma once

#include "support/GameScreenFixture.h"

#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tevik::test {

// The main screen's shipped character and texts files, with stand-ins for the mask button of the
// to-do panel, the mask in the room and the to-do controller (kept inactive, so it never starts a
// game of its own), opened as a screen of their own.
class CharacterFixture : public GameScreenFixture {
public:
    // A pop-up's wording is drawn from the same random service as the character's draws; tests
    // that script a draw made after a pop-up queue this for the wording first.
    static constexpr int kFirstWording = 0;

protected:
    CharacterFixture() { OpenWithCharacter(ShippedMainFile("character.json")); }

    // Opens the screen again with this character file in place of the shipped one.
    void OpenWithCharacter(const std::string& character) {
        OpenParts({{"controller.json", kInactiveController},
                   {"standins.json", kStandIns},
                   {"character.json", character},
                   {"texts.json", ShippedMainFile("texts.json")}});
        // Tests count every pop-up an evaluation opens, so the cap must not drop any.
        texts->popupLimit = 1000;
    }

    // Queues draws of the random service in the order they will be made.
    void Draws(std::initializer_list<int> values) {
        for (int value : values)
            services.random.QueueInt(value);
    }

    // The info page's lines, empty slots left out.
    std::vector<std::string> InfoLines() {
        std::vector<std::string> lines;
        for (const auto& line : Dump("info"))
            if (!line.get<std::string>().empty()) lines.push_back(line);
        return lines;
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

private:
    static constexpr const char* kStandIns = R"({"objects": [
        {"name": "Room", "children": [{"name": "Tevik", "children": [{"name": "Mask", "active": false}]}]},
        {"name": "ToDoPanel", "children": [{"name": "MaskButton", "components": [
            {"type": "Image", "picture": "todo_mask_off.svg"},
            {"type": "Button", "onClick": [{"target": "/StableButtons", "component": "StableButtons",
                                            "call": "EquipMask"}]}]}]}]})";
};

} // namespace tevik::test
