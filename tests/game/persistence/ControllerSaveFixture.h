#pragma once

#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "game/GameComponents.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/Serializer.h"
#include "game/simulation/NewAnatolianStats.h"
#include "game/todolist/ToDoManager.h"
#include "support/SceneFiles.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace tevik::test {

// A screen with only what saving touches: the controller and the character. Its
// frames are never run, so the controller's start operation stays out of the way; saves reach
// the disk through Flush(), as they do when the app leaves the foreground.
class ControllerSaveFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t someTicks = 639'000'000'000'000'000;

    ControllerSaveFixture() {
        RegisterGameComponents(registry, dumps);
        runtime = std::make_unique<Runtime>(services.all, registry,
                                            std::vector{files.Write("saves.json", R"({
            "objects": [
                {"name": "Controller", "components": [{"type": "ToDoManager", "doList": "ToDoList",
                    "anatolianStats": "/Character", "actionMinutes": 30}]},
                {"name": "Character", "components": [{"type": "NewAnatolianStats"}]}
            ]})")});
        runtime->OpenScreen(0);
        manager = runtime->FindComponent<ToDoManager>();
        stats = runtime->FindComponent<NewAnatolianStats>();
    }

    // Writes every save captured so far.
    void Flush() { runtime->Suspend(); }

    DataFolder& Folder() { return services.dataFolder; }
    bool Exists(std::string_view file) {
        return Folder().Exists(Serializer::PathOf(Folder(), file));
    }
    ActionList& List() { return *manager->doList->actions; }

    // Gives the five timestamps values of their own, each with another kind, from `base` on.
    void SetTimes(std::int64_t base) {
        manager->lastEventTime = DateTime(base + 1, DateTimeKind::Local);
        manager->adWatchedTime = DateTime(base + 2, DateTimeKind::Utc);
        manager->specialAdTimes = DateTime(base + 3, DateTimeKind::Unspecified);
        manager->InfoCooldown = DateTime(base + 4, DateTimeKind::Local);
        manager->SpecialActionCooldown = DateTime(base + 5, DateTimeKind::Utc);
    }

    // Appends one record to the controller's list.
    void Add(Actions action, std::int64_t ticks, std::optional<std::string> name = std::nullopt,
             bool addiction = false) {
        List().push_back(std::make_shared<ActionHolder>(ActionHolder{
            action, "12:00", std::move(name), DateTime(ticks, DateTimeKind::Local), addiction}));
    }

    TestServices services;
    ComponentRegistry registry;
    DumpRegistry dumps;
    SceneFiles files;
    std::unique_ptr<Runtime> runtime;
    ToDoManager* manager = nullptr;
    NewAnatolianStats* stats = nullptr;
};

} // namespace tevik::test
