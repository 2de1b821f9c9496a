#pragma once

#include <map>
#include <string>

#include "engine/services/DataFolder.h"

namespace tevik {

// A data folder that keeps its files in memory: a balance run keeps no save, and a thousand
// games must not touch the disk, not even at the start's look for a save. Folders exist only as the
// paths of the files in them; a commit cannot be torn, since nothing outlives the process.
class MemoryDataFolder final : public DataFolder {
public:
    std::string PathText() const override { return "memory/"; }
    void Commit(const FileSet& files) override;
    Bytes Read(const std::string& path) const override;
    bool Exists(const std::string& path) const override { return files_.contains(path); }
    void Delete(const std::string& path) override { files_.erase(path); }
    std::string KeepAside(const std::string& path) override;
    std::string KeepAsideTogether(const std::vector<std::string>& paths) override;
    std::vector<std::string> Names(const std::string& folder) const override;
    void RemoveFolder(const std::string&) override {}

private:
    std::map<std::string, Bytes> files_;
};

} // namespace tevik
