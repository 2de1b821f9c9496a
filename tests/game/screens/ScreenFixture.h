#pragma once

#include "engine/runtime/DumpRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Image.h"
#include "engine/scene/Label.h"
#include "game/GameComponents.h"
#include "game/screens/StableButtons.h"
#include "support/SceneFiles.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tevik::test {

// A runtime over scene texts written for one test, with every game component registered.
// The language flag is process-wide; each test starts in English and leaves it as it found it.
class ScreenFixture : public testing::Test {
protected:
    ScreenFixture() : savedLanguage_(StableButtons::language) {
        RegisterGameComponents(registry, dumps);
        StableButtons::language = 0;
    }
    ~ScreenFixture() override { StableButtons::language = savedLanguage_; }

    // Opens screen 0 of these scene texts, one per screen.
    Runtime& OpenScreens(const std::vector<std::string>& screens) {
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < screens.size(); ++i)
            paths.push_back(files.Write("screen" + std::to_string(i) + ".json", screens[i]));
        runtime = std::make_unique<Runtime>(services.all, registry, paths);
        runtime->OpenScreen(0);
        return *runtime;
    }
    Runtime& Open(const std::string& screen) { return OpenScreens({screen}); }

    GameObject& At(const std::string& path) const {
        GameObject* object = runtime->Find(path);
        if (!object) throw std::runtime_error("no object at " + path);
        return *object;
    }
    template <class T> T& Get(const std::string& path) const {
        T* component = At(path).GetComponent<T>();
        if (!component) throw std::runtime_error("no such component at " + path);
        return *component;
    }
    const std::string& Text(const std::string& path) const { return Get<Label>(path).text; }

    TestServices services;
    SceneFiles files;
    ComponentRegistry registry;
    DumpRegistry dumps;
    std::unique_ptr<Runtime> runtime;

private:
    int savedLanguage_;
};

} // namespace tevik::test
