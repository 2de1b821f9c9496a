#pragma once

#include "FlakyFolder.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/Serializer.h"
#include "support/GameScreenFixture.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tevik::test {

// A screen with only what saving touches: the controller and the character, over a data folder
// whose reads a test may make fail. Its frames are never run, so the controller's start
// operation stays out of the way; saves reach the disk through Flush(), as they do when the app
// leaves the foreground.
class ControllerSaveFixture : public GameScreenFixture {
protected:
    static constexpr std::int64_t someTicks = 639'000'000'000'000'000;

    ControllerSaveFixture() {
        UsePlatform(platform);
        Open(R"({
            "objects": [
                {"name": "Controller", "components": [{"type": "ToDoManager", "doList": "ToDoList",
                    "anatolianStats": "/Character", "actionMinutes": 30}]},
                {"name": "Character", "components": [{"type": "NewAnatolianStats"}]}
            ]})");
    }
    // The runtime goes before the folder it runs over.
    ~ControllerSaveFixture() override { runtime.reset(); }

    // Writes every save captured so far.
    void Flush() { runtime->Suspend(); }

    // The data folder the runtime saves to.
    DataFolder& Folder() { return folder; }
    // Whether the save file of that name is in the folder.
    bool Exists(std::string_view file) {
        return Folder().Exists(Serializer::PathOf(Folder(), file));
    }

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

    FlakyFolder folder{services.dataFolder};
    Services platform{services.clock,       services.random, services.log,
                      services.preferences, folder,          services.notifications,
                      services.language,    services.audio};
};

} // namespace tevik::test
