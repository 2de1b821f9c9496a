/*
 * Stands in for a disk folder with one sorted map from full path to bytes. Commit fills it, Read
 * and Names look things up in it, and the two KeepAside methods move entries to new paths within
 * it. Names relies on the map's sort order.
 */
#include "apps/tools/headless/MemoryDataFolder.h"

#include <set>

namespace tevik {

// Replaces the files named in the set and leaves the others as they are.
void MemoryDataFolder::Commit(const FileSet& files) {
    for (const auto& [path, bytes] : files)
        files_[path] = bytes;
}

Bytes MemoryDataFolder::Read(const std::string& path) const {
    const auto file = files_.find(path);
    if (file == files_.end()) throw FileError(FileError::Reason::NotFound, path, "no such file");
    return file->second;
}

std::string MemoryDataFolder::KeepAside(const std::string& path) {
    const auto file = files_.find(path);
    if (file == files_.end()) throw FileError(FileError::Reason::NotFound, path, "no such file");
    std::string aside;
    // The empty name forces a first pass, then the number rises until the path is free: "a.xml"
    // becomes "a.xml.damaged-1", or "a.xml.damaged-2" if that is taken.
    for (int n = 1; aside.empty() || files_.contains(aside); ++n)
        aside = path + ".damaged-" + std::to_string(n);
    // Inserting into a std::map leaves iterators valid, so `file` can still be erased afterwards.
    files_[aside] = std::move(file->second);
    files_.erase(file);
    return aside;
}

std::string MemoryDataFolder::KeepAsideTogether(const std::vector<std::string>& paths) {
    std::string folder;
    // A folder exists only through its files, so a number is free when Names finds nothing under
    // it.
    for (int n = 1; folder.empty() || !Names(folder).empty(); ++n)
        folder = PathText() + "damaged-" + std::to_string(n) + "/";
    for (const std::string& path : paths) {
        const auto file = files_.find(path);
        // A path without a file is skipped, unlike in KeepAside, which throws.
        if (file == files_.end()) continue;
        files_[folder + path.substr(path.find_last_of('/') + 1)] = std::move(file->second);
        files_.erase(file);
    }
    return folder;
}

std::vector<std::string> MemoryDataFolder::Names(const std::string& folder) const {
    std::string prefix = folder;
    // The closing slash keeps "memory/a" from matching "memory/ab/x".
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::set<std::string> names;
    for (auto file = files_.lower_bound(prefix); file != files_.end(); ++file) {
        const std::string& path = file->first;
        if (path.compare(0, prefix.size(), prefix) != 0) break;
        const std::string rest = path.substr(prefix.size());
        // Keeps the first path part after the prefix. For "memory/", the files "memory/a/x" and
        // "memory/a/y" both give "a", which the set holds once.
        names.insert(rest.substr(0, rest.find('/')));
    }
    return {names.begin(), names.end()};
}

} // namespace tevik
