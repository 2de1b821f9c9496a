#pragma once

#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/PreferenceXml.h"

#include <map>
#include <string>

namespace tevik {

// The preference store kept as "preferences.xml" in the data folder, in the form Android's
// shared preferences use (see PreferenceXml.h). Entries are loaded once at construction; Flush
// writes the whole file atomically, and only when something changed since the last write.
//
// String entries, which other writers of the form leave and the game never reads, are kept and
// written back as found until their key is set, deleted or everything is deleted.
//
// A file that cannot be parsed is reported with one log line naming the file and the reason,
// moved aside with DataFolder::KeepAside (never deleted), and the store starts empty.
class XmlPreferenceStore final : public MemoryPreferenceStore {
public:
    static constexpr const char* FileName = "preferences.xml";

    // Throws FileError only when a damaged file cannot be moved aside.
    XmlPreferenceStore(DataFolder& folder, Log& log);

    // Throws FileError when the write fails; the changes stay pending for the next Flush.
    void Flush() override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::optional<std::pair<std::string, Bytes>> FileWith(
        const PreferenceChanges& changes) const override;
    void MarkWritten() override { dirty_ = false; }
    void Reload() override;
    std::string LoadProblem() const override { return loadProblem_; }

    const std::string& Path() const { return path_; }

private:
    void Changed() override { dirty_ = true; }
    void Load();
    void Take(PreferenceEntries entries);
    PreferenceEntries FileEntries(const PreferenceChanges& changes) const;

    DataFolder& folder_;
    Log& log_;
    std::string path_;
    bool dirty_ = false;
    std::map<std::string, std::string> strings_;
    std::string loadProblem_;
};

} // namespace tevik
