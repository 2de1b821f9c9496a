/*
 * Ties a temporary directory to an object's lifetime; File builds paths inside it, while Read and
 * Write take full paths.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A folder of its own for one test's files, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    // Two copies would share one folder, and the first destroyed would delete it under the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    static std::vector<std::uint8_t> Read(const std::string& path);
    static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes);

private:
    std::filesystem::path path_;
};
