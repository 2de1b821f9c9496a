#include "engine/scene/SceneFile.h"

#include <fstream>
#include <sstream>

#include "engine/scene/SceneError.h"

namespace tevik {

std::shared_ptr<const SceneFile> SceneFile::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneError(path, "", "", "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(path, text.str());
}

std::shared_ptr<const SceneFile> SceneFile::Parse(const std::string& name, const std::string& text) {
    auto file = std::make_shared<SceneFile>();
    file->name = name;
    try {
        file->document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw SceneError(name, "", "", std::string("not valid JSON: ") + error.what());
    }
    if (!file->document.is_object()) throw SceneError(name, "", "", "the file must hold an object");
    return file;
}

} // namespace tevik
