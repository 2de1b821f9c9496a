#pragma once

#include "engine/services/DataFolder.h"

#include <functional>
#include <string>

namespace tevik {

// A real folder on disk. Replace writes a temporary file beside the target, flushes it to the
// disk, renames it over the target and flushes the folder, so a crash or a full disk leaves the
// old file or the new one.
class DiskDataFolder : public DataFolder {
public:
    // The steps of Replace, in order, as the fault hook sees them.
    enum class WriteStep { Create, Write, Sync, Rename, SyncFolder };
    // The test seam: consulted before each step of Replace (for Write, after half the bytes are
    // written). Returning an errno value makes that step fail with it; 0 lets it run. Tests run
    // as root, where permission tricks cannot make a write fail.
    using FaultHook = std::function<int(WriteStep step, const std::string& path)>;

    // Creates the folder and its parents when missing. Throws FileError.
    explicit DiskDataFolder(std::string folderPath, FaultHook fault = {});
    DiskDataFolder(const DiskDataFolder&) = delete;
    DiskDataFolder& operator=(const DiskDataFolder&) = delete;

    std::string PathText() const override { return path_; }
    void Replace(const std::string& path, const Bytes& bytes) override;
    Bytes Read(const std::string& path) const override;
    bool Exists(const std::string& path) const override;
    void Delete(const std::string& path) override;
    // Renames to "<path>.damaged-<n>" with the first n from 1 that no file has.
    std::string KeepAside(const std::string& path) override;

    void SetFaultHook(FaultHook fault) { fault_ = std::move(fault); }

private:
    std::string path_;
    FaultHook fault_;
};

} // namespace tevik
