#include "engine/scene/SceneFile.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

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

// The whole text of a file. Every opening of a screen reads each of its files to see whether
// it changed, so the text is read straight into one string: a string stream's copies cost more
// than the comparison. The first read asks for a byte more than the size, so that a file that
// grew since is noticed and read on.
std::string WholeText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneError(path, "", "", "cannot open the file");
    std::error_code unknown;
    const auto size = std::filesystem::file_size(path, unknown);
    std::string text;
    std::size_t length = 0;
    for (std::size_t piece = unknown ? 4096 : static_cast<std::size_t>(size) + 1;; piece *= 2) {
        text.resize(length + piece);
        in.read(text.data() + length, static_cast<std::streamsize>(piece));
        length += static_cast<std::size_t>(in.gcount());
        if (length < text.size()) break;
    }
    text.resize(length);
    return text;
}

} // namespace

std::shared_ptr<const SceneFile> SceneFile::Load(const std::string& path) {
    // An unchanged file is not parsed again.
    return Reparsed(path, WholeText(path));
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

std::shared_ptr<const void> SceneFile::Kept(const nlohmann::json& node, const std::type_info& type) const {
    const std::lock_guard lock(keptMutex_);
    const auto found = kept_.find({&node, std::type_index(type)});
    return found == kept_.end() ? nullptr : found->second;
}

void SceneFile::Keep(const nlohmann::json& node, const std::type_info& type,
                     std::shared_ptr<const void> data) const {
    const std::lock_guard lock(keptMutex_);
    kept_.emplace(std::pair{&node, std::type_index(type)}, std::move(data));
}

const NodeLookups* SceneFile::LookupsOf(const nlohmann::json& node) const {
    const std::shared_lock lock(lookupsMutex_);
    const auto found = lookups_.find(&node);
    return found == lookups_.end() ? nullptr : &found->second;
}

void SceneFile::KeepLookups(const nlohmann::json& node, NodeLookups lookups) const {
    const std::unique_lock lock(lookupsMutex_);
    lookups_.emplace(&node, std::move(lookups));
}

} // namespace tevik
