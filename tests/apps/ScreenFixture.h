#pragma once

#include "engine/runtime/Runtime.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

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
    // Adds a fresh component of type T to the object.
    template <class T> T& Add(GameObject& object) {
        return object.AddComponent(std::make_unique<T>());
    }

    test::TestServices services;
    ComponentRegistry registry;
    Runtime runtime{services.all, registry, {}};
};

} // namespace tevik
