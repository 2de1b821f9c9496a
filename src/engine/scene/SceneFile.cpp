#include "engine/scene/SceneFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string_view>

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

std::shared_ptr<const SceneFile> Reparsed(const std::string& path, std::string_view text) {
    static std::mutex mutex;
    static std::map<std::string, ParsedFile> parsed;
    {
        const std::lock_guard lock(mutex);
        const auto found = parsed.find(path);
        if (found != parsed.end() && found->second.text == text) return found->second.file;
    }
    std::string kept(text);
    auto file = SceneFile::Parse(path, kept);
    const std::lock_guard lock(mutex);
    parsed[path] = ParsedFile{std::move(kept), file};
    return file;
}

// The bytes of a whole file. Every opening of a screen reads each of its files to see whether
// it changed, so they are read straight into one buffer: a string stream's copies cost more
// than the comparison.
class WholeFile {
public:
    explicit WholeFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw SceneError(path, "", "", "cannot open the file");
        std::error_code unknown;
        const auto size = std::filesystem::file_size(path, unknown);
        // A byte more than the size, so that a file that grew since is noticed and read on.
        Grow(unknown ? 4096 : static_cast<std::size_t>(size) + 1);
        while (true) {
            in.read(bytes_.get() + length_, static_cast<std::streamsize>(capacity_ - length_));
            length_ += static_cast<std::size_t>(in.gcount());
            if (length_ < capacity_) return;
            Grow(capacity_ * 2);
        }
    }

    std::string_view Text() const { return {bytes_.get(), length_}; }

private:
    void Grow(std::size_t capacity) {
        auto bigger = std::unique_ptr<char[]>(new char[capacity]);
        std::copy_n(bytes_.get(), length_, bigger.get());
        bytes_ = std::move(bigger);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> bytes_;
    std::size_t length_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace

std::shared_ptr<const SceneFile> SceneFile::Load(const std::string& path) {
    // An unchanged file is not parsed again.
    return Reparsed(path, WholeFile(path).Text());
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

} // namespace tevik
