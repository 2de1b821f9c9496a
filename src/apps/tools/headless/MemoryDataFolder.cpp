#include "apps/tools/headless/MemoryDataFolder.h"

namespace tevik {

Bytes MemoryDataFolder::Read(const std::string& path) const {
    const auto file = files_.find(path);
    if (file == files_.end()) throw FileError(FileError::Reason::NotFound, path, "no such file");
    return file->second;
}

std::string MemoryDataFolder::KeepAside(const std::string& path) {
    const auto file = files_.find(path);
    if (file == files_.end()) throw FileError(FileError::Reason::NotFound, path, "no such file");
    std::string aside;
    for (int n = 1; aside.empty() || files_.contains(aside); ++n)
        aside = path + ".damaged-" + std::to_string(n);
    files_[aside] = std::move(file->second);
    files_.erase(file);
    return aside;
}

} // namespace tevik
