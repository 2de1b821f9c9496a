#include "engine/scene/SceneFile.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>

#include "engine/scene/SceneError.h"

namespace tevik {

namespace {

namespace fs = std::filesystem;

// A file's size and modification time, as the file system tells them.
struct Stamp {
    std::uintmax_t size;
    fs::file_time_type modified;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> StampOf(const std::string& path) {
    std::error_code failed;
    const auto size = fs::file_size(path, failed);
    if (failed) return std::nullopt;
    const auto modified = fs::last_write_time(path, failed);
    if (failed) return std::nullopt;
    return Stamp{size, modified};
}

// The last parse of each file, with the text it was parsed from, the file's stamp before that
// text was read and the moment the read began. Every opening of a screen loads its files
// again, and a thousand-game balance run opens the same screen a thousand times on every core;
// parsing is most of that, and a parsed file is never changed.
struct ParsedFile {
    std::string text;
    std::shared_ptr<const SceneFile> file;
    std::optional<Stamp> stamp;
    fs::file_time_type readAt;

    // Whether the file is taken as unchanged without reading it: its stamp is the one seen
    // before the read, and was already older than the read by more than the coarsest
    // timestamps in use (two seconds) and the lag of the clock that stamps them. A file
    // rewritten since then, even at once and to the same size, has a later modification time;
    // one modified just before the read might be rewritten within the same timestamp, so it is
    // read and compared. A rewrite that sets an old time back (a copy keeping times) is not seen.
    bool Unchanged(const std::optional<Stamp>& now) const {
        constexpr auto margin = std::chrono::seconds(3);
        return stamp && now == stamp && stamp->modified + margin < readAt;
    }
};

std::mutex parsedMutex;
std::map<std::string, ParsedFile> parsedFiles;

std::shared_ptr<const SceneFile> KeptIfUnchanged(const std::string& path, const std::optional<Stamp>& stamp) {
    const std::lock_guard lock(parsedMutex);
    const auto found = parsedFiles.find(path);
    return found != parsedFiles.end() && found->second.Unchanged(stamp) ? found->second.file : nullptr;
}

// The kept parse of the text when it is the one parsed last, else a new parse kept in its
// stead; either way the stamp and the moment of this read are kept with it.
std::shared_ptr<const SceneFile> Reparsed(const std::string& path, std::string text,
                                          const std::optional<Stamp>& stamp, fs::file_time_type readAt) {
    {
        const std::lock_guard lock(parsedMutex);
        const auto found = parsedFiles.find(path);
        if (found != parsedFiles.end() && found->second.text == text) {
            found->second.stamp = stamp;
            found->second.readAt = readAt;
            return found->second.file;
        }
    }
    auto file = SceneFile::Parse(path, text);
    const std::lock_guard lock(parsedMutex);
    parsedFiles[path] = ParsedFile{std::move(text), file, stamp, readAt};
    return file;
}

// The rest of an open file's text. The text is read straight into one string: a string
// stream's copies cost more than the comparison. The first read asks for a byte more than the
// size, so that a file that grew since is noticed and read on.
std::string WholeText(std::ifstream& in, const std::optional<Stamp>& stamp) {
    std::string text;
    std::size_t length = 0;
    for (std::size_t piece = stamp ? static_cast<std::size_t>(stamp->size) + 1 : 4096;; piece *= 2) {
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
    // The stamp is taken before the file is opened, so that a file replaced in between is
    // kept with the stamp of the one before it and read again next time. It is opened even
    // when kept, so that a file that cannot be read is refused as ever.
    const auto readAt = fs::file_time_type::clock::now();
    const auto stamp = StampOf(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneError(path, "", "", "cannot open the file");
    if (auto kept = KeptIfUnchanged(path, stamp)) return kept;
    return Reparsed(path, WholeText(in, stamp), stamp, readAt);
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
