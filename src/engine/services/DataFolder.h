#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tevik {

// A file of the data folder could not be read, written or removed. The message names the
// file and the reason.
class FileError : public std::runtime_error {
public:
    enum class Reason { NotFound, Io };
    FileError(Reason reason, const std::string& path, const std::string& detail)
        : std::runtime_error(path + ": " + detail), reason_(reason), path_(path) {}
    Reason WhyFailed() const { return reason_; }
    const std::string& Path() const { return path_; }

private:
    Reason reason_;
    std::string path_;
};

using Bytes = std::vector<std::uint8_t>;

// The application's private, persistent folder. Paths passed in are full paths that callers
// form from PathText(); every write replaces the file atomically, so a crash or a full disk
// leaves either the old file or the new one, never a mix.
class DataFolder {
public:
    virtual ~DataFolder() = default;
    // The folder's path, ending with the system's separator.
    virtual std::string PathText() const = 0;
    // Creates or replaces the file with exactly these bytes. Throws FileError.
    virtual void Replace(const std::string& path, const Bytes& bytes) = 0;
    // The whole file. Throws FileError (NotFound when it does not exist).
    virtual Bytes Read(const std::string& path) const = 0;
    virtual bool Exists(const std::string& path) const = 0;
    // Removes the file; a file that does not exist is not an error. Throws FileError.
    virtual void Delete(const std::string& path) = 0;
    // Moves a file that could not be read out of the way under a new name that no other file
    // has, and returns that name. Throws FileError.
    virtual std::string KeepAside(const std::string& path) = 0;
};

} // namespace tevik
