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
#include <set>

namespace tevik::test {

// The test folder with one more fault: chosen reads of one file (counted from 1) fail with a
// disk error, as a passing fault of the storage would.
class FlakyFolder final : public DataFolder {
public:
    explicit FlakyFolder(DataFolder& inner) : inner_(inner) {}

    void FailReads(std::string path, std::set<int> readNumbers) {
        failingPath_ = std::move(path);
        failingReads_ = std::move(readNumbers);
    }

    std::string PathText() const override { return inner_.PathText(); }
    void Replace(const std::string& path, const Bytes& bytes) override {
        inner_.Replace(path, bytes);
    }
    Bytes Read(const std::string& path) const override {
        if (path == failingPath_ && failingReads_.contains(++reads_)) {
            throw FileError(FileError::Reason::Io, path, "cannot read: Input/output error");
        }
        return inner_.Read(path);
    }
    bool Exists(const std::string& path) const override { return inner_.Exists(path); }
    void Delete(const std::string& path) override { inner_.Delete(path); }
    std::string KeepAside(const std::string& path) override { return inner_.KeepAside(path); }

private:
    DataFolder& inner_;
    std::string failingPath_;
    std::set<int> failingReads_;
    mutable int reads_ = 0;
};

// A screen with only what saving touches: the controller and the character. Its
// frames are never run, so the controller's start operation stays out of the way; saves reach
// the disk through Flush(), as they do when the app leaves the foreground.
class ControllerSaveFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t someTicks = 639'000'000'000'000'000;

    ControllerSaveFixture() {
        RegisterGameComponents(registry, dumps);
        runtime =
            std::make_unique<Runtime>(platform, registry, std::vector{files.Write("saves.json", R"({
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

    DataFolder& Folder() { return folder; }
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
    FlakyFolder folder{services.dataFolder};
    Services platform{services.clock,       services.random, services.log,
                      services.preferences, folder,          services.notifications,
                      services.language,    services.audio};
    ComponentRegistry registry;
    DumpRegistry dumps;
    SceneFiles files;
    std::unique_ptr<Runtime> runtime;
    ToDoManager* manager = nullptr;
    NewAnatolianStats* stats = nullptr;
};

} // namespace tevik::test
