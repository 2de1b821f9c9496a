#include "engine/services/XmlPreferenceStore.h"

namespace tevik {

XmlPreferenceStore::XmlPreferenceStore(DataFolder& folder, Log& log)
    : folder_(folder), log_(log), path_(folder.PathText() + FileName) {
    Load();
}

void XmlPreferenceStore::Load() {
    loadProblem_.clear(); // a reload of a sound file clears what the first load found
    std::string reason;
    try {
        const Bytes bytes = folder_.Read(path_);
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        PreferenceXmlResult parsed = ParsePreferenceXml(text);
        if (parsed.ok) {
            Take(std::move(parsed.entries));
            return;
        }
        reason = parsed.error;
    } catch (const FileError& e) {
        if (e.WhyFailed() == FileError::Reason::NotFound) return; // a first run
        // An unreadable file is moved aside too, so the next Flush cannot write over it.
        reason = std::string("cannot be read: ") + e.what();
    }
    loadProblem_ = reason;
    // One line for the whole event, so the report reads the same whatever happens next.
    std::string line = "preferences: " + path_ + " is damaged (" + reason + ")";
    try {
        line += "; kept aside as " + folder_.KeepAside(path_) + "; starting with no preferences";
    } catch (const FileError& e) {
        log_.Line(line + "; could not keep it aside: " + e.what());
        throw;
    }
    log_.Line(line);
}

// Ints and floats become the store's entries; strings wait aside to be written back.
void XmlPreferenceStore::Take(PreferenceEntries entries) {
    std::map<std::string, Value> numbers;
    for (auto& [key, value] : entries) {
        if (const int* number = std::get_if<int>(&value))
            numbers.emplace(key, *number);
        else if (const float* real = std::get_if<float>(&value))
            numbers.emplace(key, *real);
        else
            strings_.emplace(key, std::move(std::get<std::string>(value)));
    }
    Replace(std::move(numbers));
}

void XmlPreferenceStore::DeleteKey(const std::string& key) {
    if (strings_.erase(key) != 0) dirty_ = true;
    MemoryPreferenceStore::DeleteKey(key);
}

void XmlPreferenceStore::DeleteAll() {
    if (!strings_.empty()) dirty_ = true;
    strings_.clear();
    MemoryPreferenceStore::DeleteAll();
}

void XmlPreferenceStore::Reload() {
    Replace({});
    strings_.clear();
    dirty_ = false;
    Load();
}

std::optional<std::pair<std::string, Bytes>> XmlPreferenceStore::FileWith(
    const PreferenceChanges& changes) const {
    const std::string text = WritePreferenceXml(FileEntries(changes));
    return std::pair{path_, Bytes(text.begin(), text.end())};
}

// The file's entries: the strings kept as found, then the store's numbers, then `changes`; a
// key set later holds the later value.
PreferenceEntries XmlPreferenceStore::FileEntries(const PreferenceChanges& changes) const {
    PreferenceEntries entries(strings_.begin(), strings_.end());
    for (const PreferenceChanges* numbers : {&Entries(), &changes})
        for (const auto& [key, value] : *numbers)
            entries[key] = FromNumber(value);
    return entries;
}

void XmlPreferenceStore::Flush() {
    if (!dirty_) return;
    const std::string text = WritePreferenceXml(FileEntries({}));
    folder_.Replace(path_, Bytes(text.begin(), text.end()));
    dirty_ = false;
}

} // namespace tevik
