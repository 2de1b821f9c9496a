#include "engine/services/DiskDataFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tevik {
namespace {

std::string ErrnoText(int error) {
    return std::system_category().message(error);
}

[[noreturn]] void Fail(FileError::Reason reason, const std::string& path, const std::string& what,
                       int error) {
    throw FileError(reason, path, what + ": " + ErrnoText(error));
}

// The folder part of a path, for flushing the rename to disk.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    // Closes now and reports the error, for the write path where close can lose data.
    int Close() {
        if (fd_ < 0) return 0;
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Writes all of [data, data + size), retrying short writes and interruptions; 0 or an errno.
int WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

int SyncFolder(const std::string& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) return errno;
    if (::fsync(fd.Get()) != 0) return errno;
    return 0;
}

} // namespace

DiskDataFolder::DiskDataFolder(std::string folderPath, FaultHook fault) : fault_(std::move(fault)) {
    while (folderPath.size() > 1 && folderPath.back() == '/')
        folderPath.pop_back();
    if (folderPath.empty()) throw FileError(FileError::Reason::Io, folderPath, "empty folder path");
    std::error_code error;
    std::filesystem::create_directories(folderPath, error);
    if (error || !std::filesystem::is_directory(folderPath)) {
        throw FileError(FileError::Reason::Io, folderPath,
                        "cannot create the folder: " + (error ? error.message() : "not a folder"));
    }
    path_ = folderPath == "/" ? folderPath : folderPath + "/";
}

void DiskDataFolder::Replace(const std::string& path, const Bytes& bytes) {
    const auto injected = [&](WriteStep step) { return fault_ ? fault_(step, path) : 0; };
    std::string temporary = path + ".tmp-XXXXXX";
    int error = injected(WriteStep::Create);
    if (error != 0) Fail(FileError::Reason::Io, path, "cannot create a temporary file", error);
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.Get() < 0) Fail(FileError::Reason::Io, path, "cannot create a temporary file", errno);

    // From here on every failure removes the temporary file; the target is not touched.
    const auto abandon = [&](const char* what, int failure) {
        fd.Close();
        ::unlink(temporary.c_str());
        Fail(FileError::Reason::Io, path, what, failure);
    };
    const std::size_t half = bytes.size() / 2;
    if ((error = WriteAll(fd.Get(), bytes.data(), half)) != 0) abandon("cannot write", error);
    if ((error = injected(WriteStep::Write)) != 0) abandon("cannot write", error);
    if ((error = WriteAll(fd.Get(), bytes.data() + half, bytes.size() - half)) != 0) {
        abandon("cannot write", error);
    }
    if ((error = injected(WriteStep::Sync)) != 0) abandon("cannot flush to disk", error);
    if (::fsync(fd.Get()) != 0) abandon("cannot flush to disk", errno);
    if ((error = fd.Close()) != 0) abandon("cannot close", error);
    if ((error = injected(WriteStep::Rename)) != 0) abandon("cannot rename into place", error);
    if (::rename(temporary.c_str(), path.c_str()) != 0) abandon("cannot rename into place", errno);

    // The new file is in place; a failure here means only that the rename may not yet be durable.
    if ((error = injected(WriteStep::SyncFolder)) == 0) error = SyncFolder(FolderOf(path));
    if (error != 0) Fail(FileError::Reason::Io, path, "cannot flush the folder to disk", error);
}

Bytes DiskDataFolder::Read(const std::string& path) const {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        const int error = errno;
        Fail(error == ENOENT ? FileError::Reason::NotFound : FileError::Reason::Io, path,
             "cannot open", error);
    }
    Bytes bytes;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(FileError::Reason::Io, path, "cannot read", errno);
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

bool DiskDataFolder::Exists(const std::string& path) const {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

void DiskDataFolder::Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        Fail(FileError::Reason::Io, path, "cannot delete", errno);
    }
}

// The game is single-threaded and owns its folder, so "no file has this name" checked just
// before the rename stays true until the rename.
std::string DiskDataFolder::KeepAside(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        const int error = errno;
        Fail(error == ENOENT ? FileError::Reason::NotFound : FileError::Reason::Io, path,
             "cannot keep aside", error);
    }
    for (int n = 1; n <= 100000; ++n) {
        const std::string aside = path + ".damaged-" + std::to_string(n);
        if (::lstat(aside.c_str(), &info) == 0) continue;
        if (errno != ENOENT) Fail(FileError::Reason::Io, aside, "cannot check", errno);
        if (::rename(path.c_str(), aside.c_str()) != 0) {
            Fail(FileError::Reason::Io, path, "cannot rename to " + aside, errno);
        }
        SyncFolder(FolderOf(path)); // best effort: the rename is done either way
        return aside;
    }
    throw FileError(FileError::Reason::Io, path,
                    "cannot keep aside: every .damaged-<n> name is taken");
}

} // namespace tevik
