#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace tevik {

// One parsed scene file, kept alive by every template that points into it.
struct SceneFile {
    std::string name;
    nlohmann::json document;

    // Reads and parses a file; a missing file or broken JSON throws SceneError.
    static std::shared_ptr<const SceneFile> Load(const std::string& path);
    static std::shared_ptr<const SceneFile> Parse(const std::string& name, const std::string& text);
};

// A named object tree of a scene file that can be copied into a screen any number of times.
// Each copy is built afresh from the data, so references inside it point into the copy.
struct Template {
    std::shared_ptr<const SceneFile> file;
    std::string name;

    bool IsSet() const { return file != nullptr; }
    const nlohmann::json& Node() const { return file->document.at("templates").at(name); }
};

} // namespace tevik
