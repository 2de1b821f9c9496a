#include "engine/services/XmlPreferenceStore.h"

#include "engine/services/PreferenceXml.h"

namespace tevik {

XmlPreferenceStore::XmlPreferenceStore(DataFolder& folder, Log& log)
    : folder_(folder), log_(log), path_(folder.PathText() + FileName) {
    Load();
}

void XmlPreferenceStore::Load() {
    std::string reason;
    try {
        const Bytes bytes = folder_.Read(path_);
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        PreferenceXmlResult parsed = ParsePreferenceXml(text);
        if (parsed.ok) {
            Replace(std::move(parsed.entries));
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

void XmlPreferenceStore::Reload() {
    Replace({});
    dirty_ = false;
    Load();
}

std::optional<std::pair<std::string, Bytes>> XmlPreferenceStore::FileWith(
    const PreferenceEntries& changes) const {
    PreferenceEntries entries = Entries();
    for (const auto& [key, value] : changes)
        entries[key] = value;
    const std::string text = WritePreferenceXml(entries);
    return std::pair{path_, Bytes(text.begin(), text.end())};
}

void XmlPreferenceStore::Flush() {
    if (!dirty_) return;
    const std::string text = WritePreferenceXml(Entries());
    folder_.Replace(path_, Bytes(text.begin(), text.end()));
    dirty_ = false;
}

} // namespace tevik
