#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "apps/desktop/StandInServices.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/CapturedLog.h"
#include "engine/services/NotificationRecorder.h"

namespace tevik {

// A runtime with an empty screen that tests fill with objects by code.
class ScreenFixture : public testing::Test {
protected:
    // Adds an object with a rect under `parent` (the screen root when null).
    GameObject& AddObject(const std::string& name, Vec2 position, Vec2 size,
                          GameObject* parent = nullptr) {
        GameObject& object = (parent ? *parent : runtime.Root())
                                 .AddChild(std::make_unique<GameObject>(runtime, name));
        object.Local().position = {position.x, position.y, 0.0f};
        object.Local().size = size;
        return object;
    }
    template <class T> T& Add(GameObject& object) { return object.AddComponent(std::make_unique<T>()); }

    StandInClock clock;
    StandInRandom random;
    CapturedLog log;
    StandInPreferences preferences;
    StandInDataFolder dataFolder{std::filesystem::temp_directory_path() / "tevik-desktop-tests"};
    NotificationRecorder notifications;
    FixedLanguage language{"en"};
    SilentAudio audio;
    Services services{clock, random, log, preferences, dataFolder, notifications, language, audio};
    ComponentRegistry registry;
    Runtime runtime{services, registry, {}};
};

} // namespace tevik
