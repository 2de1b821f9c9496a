#include "engine/scene/SceneFile.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/scene/SceneError.h"

namespace tevik {

namespace {

// The last parse of each file, with the text it was parsed from. Every opening of a screen
// reads its files again, and a thousand-game balance run opens the same screen a thousand
// times on every core; parsing is most of that, and a parsed file is never changed.
struct ParsedFile {
    std::string text;
    std::shared_ptr<const SceneFile> file;
};

std::shared_ptr<const SceneFile> Reparsed(const std::string& path, std::string text) {
    static std::mutex mutex;
    static std::map<std::string, ParsedFile> parsed;
    {
        const std::lock_guard lock(mutex);
        const auto found = parsed.find(path);
        if (found != parsed.end() && found->second.text == text) return found->second.file;
    }
    auto file = SceneFile::Parse(path, text);
    const std::lock_guard lock(mutex);
    parsed[path] = ParsedFile{std::move(text), file};
    return file;
}

} // namespace

std::shared_ptr<const SceneFile> SceneFile::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneError(path, "", "", "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    // An unchanged file is not parsed again.
    return Reparsed(path, std::move(text).str());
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
