#pragma once

#include <map>
#include <string>

#include "engine/services/DataFolder.h"

namespace tevik {

// A data folder that keeps its files in memory: balance runs save after every step as the
// game does, and a thousand games must not wait on the disk for it.
class MemoryDataFolder final : public DataFolder {
public:
    std::string PathText() const override { return "memory/"; }
    void Replace(const std::string& path, const Bytes& bytes) override { files_[path] = bytes; }
    Bytes Read(const std::string& path) const override;
    bool Exists(const std::string& path) const override { return files_.contains(path); }
    void Delete(const std::string& path) override { files_.erase(path); }
    std::string KeepAside(const std::string& path) override;

private:
    std::map<std::string, Bytes> files_;
};

} // namespace tevik
