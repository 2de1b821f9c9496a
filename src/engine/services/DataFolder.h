#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tevik {

// A file of the data folder could not be read, written or removed. The message names the
// file and the reason; SystemError() is the errno behind it, 0 when there is none.
class FileError : public std::runtime_error {
public:
    enum class Reason { NotFound, TooLarge, Io };
    FileError(Reason reason, const std::string& path, const std::string& detail,
              int systemError = 0)
        : std::runtime_error(path + ": " + detail), reason_(reason), path_(path),
          systemError_(systemError) {}
    Reason WhyFailed() const { return reason_; }
    const std::string& Path() const { return path_; }
    int SystemError() const { return systemError_; }

private:
    Reason reason_;
    std::string path_;
    int systemError_;
};

using Bytes = std::vector<std::uint8_t>;
// Files to write together: full path and contents, in writing order.
using FileSet = std::vector<std::pair<std::string, Bytes>>;

// The application's private, persistent folder. Paths passed in are full paths that callers
// form from PathText(); they may lie in folders below it.
class DataFolder {
public:
    // The most bytes Read returns: far above any real save or preference file, and low enough
    // that a damaged or planted file cannot make the game take a large share of memory.
    static constexpr std::size_t ReadLimit = 4u << 20;

    virtual ~DataFolder() = default;
    // The folder's path, ending with the system's separator.
    virtual std::string PathText() const = 0;
    // Creates or replaces every file of the set as one unit: after a crash or power loss at any
    // moment, the folder as the next start finds it holds all of the files new or all of them
    // as they were. Missing folders below PathText() are created. Throws FileError; the files
    // then read as they were, unless the error came after the unit was decided (the message
    // says so), in which case the new files win and the next commit or start finishes them.
    virtual void Commit(const FileSet& files) = 0;
    // One file on its own.
    void Replace(const std::string& path, const Bytes& bytes) { Commit({{path, bytes}}); }
    // The whole file. Throws FileError: NotFound when it does not exist, TooLarge when it holds
    // more than ReadLimit bytes (checked before anything is read).
    virtual Bytes Read(const std::string& path) const = 0;
    virtual bool Exists(const std::string& path) const = 0;
    // Removes the file; a file that does not exist is not an error. Throws FileError.
    virtual void Delete(const std::string& path) = 0;
    // Moves a file that could not be read out of the way under a new name that no other file
    // has, and returns that name. Throws FileError.
    virtual std::string KeepAside(const std::string& path) = 0;
    // Moves those of these files that exist, together and unchanged, into a new folder
    // "damaged-<n>/" of the data folder (the first n from 1 that is free), and returns that
    // folder's path. Throws FileError.
    virtual std::string KeepAsideTogether(const std::vector<std::string>& paths) = 0;
    // The names of the entries directly inside a folder (files and folders), sorted; none when
    // the folder does not exist.
    virtual std::vector<std::string> Names(const std::string& folder) const = 0;
    // Removes an empty folder; one that does not exist is not an error. Throws FileError.
    virtual void RemoveFolder(const std::string& folder) = 0;
};

} // namespace tevik
