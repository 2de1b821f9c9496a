/*
 * Keeps files in a folder on disk so that a set of them changes as one unit. New contents go to
 * flushed temporaries beside their targets; a single file is then decided by its own rename,
 * several by a commit record that is renamed into place before their renames begin. The
 * constructor, and each later commit, first completes a record left behind by an interrupted one.
 * Disk-changing steps mostly run through Step, where a fault hook can make them fail, and
 * `decided_` tells the error path whether the commit may still be undone.
 */
#include "engine/services/DiskDataFolder.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <set>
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
    throw FileError(reason, path, what + ": " + ErrnoText(error), error);
}

[[noreturn]] void FailIo(const std::string& path, const std::string& what, int error) {
    Fail(FileError::Reason::Io, path, what, error);
}

// The folder part of a path, for flushing a rename to disk.
std::string FolderOf(const std::string& path) {
    // "/data/a.sav" gives "/data", "/a.sav" gives "/" and a bare "a.sav" gives ".", so the result
    // can be opened as a folder.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Whether a name is one that a commit gives its temporaries: "<name>.tmp-" and six characters.
bool IsTemporaryName(std::string_view name) {
    constexpr std::string_view mark = ".tmp-";
    // At least one character must stand before the mark: "a.tmp-Q1w2e3" has 12 characters, one
    // more than the 11 of mark and suffix, and the mark is found at index 1.
    return name.size() > mark.size() + 6 &&
           name.substr(name.size() - 6 - mark.size(), mark.size()) == mark;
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
        // Forgotten even when close fails, so that neither the destructor nor a second Close
        // touches a number the system may have given to another file.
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
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

int SyncFolderNow(const std::string& folder) {
    // A rename or removal changes the folder, not the file, so the folder itself is what must be
    // flushed for the change to survive a power loss.
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) return errno;
    if (::fsync(fd.Get()) != 0) return errno;
    return 0;
}

// Must wrap the system call directly: errno is only meaningful until the next call that may set
// it.
int ErrnoOf(int result) {
    return result == 0 ? 0 : errno;
}

// The part of an error's message after "path: ", to extend it.
std::string DetailOf(const FileError& error) {
    const std::string message = error.what();
    // FileError puts the path and ": " in front, hence the 2; the min keeps substr from throwing
    // if a message is shorter than that.
    return message.substr(std::min(message.size(), error.Path().size() + 2));
}

} // namespace

DiskDataFolder::DiskDataFolder(std::string folderPath, FaultHook fault) : fault_(std::move(fault)) {
    // Reduces "/data//" to "/data" but leaves "/" alone. With the slash added back below, path_
    // ends in exactly one separator, which the prefix checks and name joins in this class rely on.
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
    // Runs before the constructor returns, so no caller can read the folder while an interrupted
    // commit is half in place.
    Recover();
}

int DiskDataFolder::Injected(WriteStep step, const std::string& path) const {
    return fault_ ? fault_(step, path) : 0;
}

int DiskDataFolder::Step(WriteStep step, const std::string& path,
                         const std::function<int()>& operation) const {
    // A nonzero answer from the hook replaces the operation, which then does not run at all;
    // callers handle it like a real errno.
    const int injected = Injected(step, path);
    return injected != 0 ? injected : operation();
}

std::string DiskDataFolder::WriteTemporary(const std::string& path, const Bytes& bytes) {
    // The temporary lies in the target's own folder, because rename is atomic only within one file
    // system. mkstemp overwrites the six X characters in this string with the name it chose, so
    // the string is valid as a path only after that call.
    std::string temporary = path + ".tmp-XXXXXX";
    int created = -1;
    int error = Step(WriteStep::Create, path, [&] {
        created = ::mkstemp(temporary.data());
        return created < 0 ? errno : 0;
    });
    if (error != 0) FailIo(path, "cannot create a temporary file", error);
    Descriptor fd(created);

    // From here on a failure removes the temporary file; the target is not touched.
    const auto abandon = [&](const char* what, int failure) {
        // Closes before removing, then throws, so control does not come back to the steps below.
        // The cause was passed in by value, so these calls cannot change the error reported.
        fd.Close();
        Abandon({temporary});
        FailIo(path, what, failure);
    };
    // The hook is asked between the halves, so a failure injected at Write meets a partly written
    // file: of 5 bytes, 2 are already there.
    const std::size_t half = bytes.size() / 2;
    if ((error = WriteAll(fd.Get(), bytes.data(), half)) != 0) abandon("cannot write", error);
    error = Step(WriteStep::Write, path,
                 [&] { return WriteAll(fd.Get(), bytes.data() + half, bytes.size() - half); });
    if (error != 0) abandon("cannot write", error);
    // The contents must be on disk before any rename, or a power loss could leave the new name
    // pointing at missing or partial data.
    error = Step(WriteStep::Sync, path, [&] { return ErrnoOf(::fsync(fd.Get())); });
    if (error != 0) abandon("cannot flush to disk", error);
    // A real close has already given up the descriptor, so the second Close in `abandon` does
    // nothing; after an injected failure it is still open and is closed there.
    if ((error = Step(WriteStep::Close, path, [&] { return fd.Close(); })) != 0) {
        abandon("cannot close", error);
    }
    return temporary;
}

void DiskDataFolder::RenameInto(const std::string& from, const std::string& to) {
    const int error =
        Step(WriteStep::Rename, to, [&] { return ErrnoOf(::rename(from.c_str(), to.c_str())); });
    if (error != 0) FailIo(to, "cannot rename into place", error);
}

void DiskDataFolder::SyncFolder(const std::string& folder, const std::string& forPath) {
    const int error = Step(WriteStep::SyncFolder, forPath, [&] { return SyncFolderNow(folder); });
    if (error != 0) FailIo(forPath, "cannot flush the folder to disk", error);
}

void DiskDataFolder::MakeFoldersFor(const std::string& path, std::vector<std::string>& made) {
    // The search starts just past path_, so the data folder itself is not considered. With path_
    // "/data/", the file "/data/a/b/x.sav" leads to "/data/a" and then "/data/a/b", outermost
    // first, as mkdir needs. `made` lists those created here, for Commit to undo.
    for (std::size_t slash = path.find('/', path_.size()); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        struct stat info {};
        if (::stat(folder.c_str(), &info) == 0) continue;
        const int error = Step(WriteStep::MakeFolder, folder, [&] {
            return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
        });
        if (error != 0) FailIo(folder, "cannot create the folder", error);
        made.push_back(folder);
    }
}

void DiskDataFolder::Abandon(const std::vector<std::string>& paths) {
    // Results are dropped on purpose: callers are already handling a failure or clearing
    // leftovers, and a file that stays is collected by RemoveTemporaries at a later start.
    for (const std::string& path : paths)
        Step(WriteStep::Remove, path, [&] { return ErrnoOf(::unlink(path.c_str())); });
}

std::string DiskDataFolder::Relative(const std::string& path) const {
    // Tabs and newlines separate the fields and lines of the commit record, so a name that
    // contains one could not be read back from it.
    if (!path.starts_with(path_) || path.size() == path_.size() ||
        path.find_first_of("\t\n") != std::string::npos) {
        throw FileError(FileError::Reason::Io, path, "not a file name inside " + path_);
    }
    return path.substr(path_.size());
}

void DiskDataFolder::Commit(const FileSet& files) {
    if (files.empty()) return;
    // Called for its check alone: a bad name anywhere in the set throws before anything on disk is
    // touched.
    for (const auto& file : files)
        Relative(file.first);
    // A commit that an earlier failure left decided but unfinished goes first.
    if (Exists(path_ + RecordName)) RollForward();
    std::vector<std::string> made;
    // Cleared for each commit, after any roll-forward, so that the handler below judges this
    // commit and not the one before.
    decided_ = false;
    try {
        for (const auto& file : files)
            MakeFoldersFor(file.first, made);
        // Both branches set `decided_` at the moment the new contents win; an error before that
        // leaves the old files in force.
        if (files.size() == 1) {
            CommitOne(files.front().first, files.front().second);
        } else {
            CommitJournaled(files);
        }
    } catch (const FileError&) {
        // An undone commit takes away the folders it made, innermost first.
        if (!decided_) {
            for (auto folder = made.rbegin(); folder != made.rend(); ++folder)
                Step(WriteStep::Remove, *folder, [&] { return ErrnoOf(::rmdir(folder->c_str())); });
        }
        throw;
    }
}

// A rename replaces one file atomically, so a single file needs no record.
void DiskDataFolder::CommitOne(const std::string& path, const Bytes& bytes) {
    const std::string temporary = WriteTemporary(path, bytes);
    const int error = Step(WriteStep::Rename, path,
                           [&] { return ErrnoOf(::rename(temporary.c_str(), path.c_str())); });
    if (error != 0) {
        Abandon({temporary});
        FailIo(path, "cannot rename into place", error);
    }
    // Set before the flush, so that a failing flush does not make Commit try to remove folders
    // that now hold the new file.
    decided_ = true;
    // The new file is in place; a failure here means only that the rename may not be durable.
    SyncFolder(FolderOf(path), path);
}

// For files A and B the order is: temporary of A, temporary of B, temporary of the record, rename
// of the record, flush of the folder. Only then are A and B renamed. A crash before the record's
// rename leaves both old; once the record is durable, the next start makes both new.
void DiskDataFolder::CommitJournaled(const FileSet& files) {
    const std::string recordPath = path_ + RecordName;
    CommitRecord record;
    std::vector<std::string> written;
    // Only a FileError is cleaned up after; the fault hook's stand-in for a crash passes
    // through and leaves the folder as it stands.
    try {
        for (const auto& [path, bytes] : files) {
            written.push_back(WriteTemporary(path, bytes));
            record.entries.push_back({Relative(written.back()), Relative(path), bytes.size(),
                                      CommitRecord::Checksum(bytes)});
        }
        const std::string text = record.Text();
        // The record also goes through a temporary, so its real name does not show up on a
        // half-written file.
        written.push_back(WriteTemporary(recordPath, Bytes(text.begin(), text.end())));
        RenameInto(written.back(), recordPath);
        // The rename used up the temporary's name; the list must now carry the record's real name,
        // or undoing would leave the record behind.
        written.back() = recordPath;
        // Until the folder is flushed the record may not outlast a crash; if that fails, the
        // commit is undone rather than left to chance.
        SyncFolder(path_, recordPath);
    } catch (const FileError&) {
        // The record goes first: without it the temporaries decide nothing.
        Abandon({written.rbegin(), written.rend()});
        throw;
    }
    decided_ = true;
    Finish(record, false);
}

// Puts the recorded files in place and then drops the record. It can be repeated after an
// interruption at any step, because files already renamed are passed over when `checkTemporaries`
// is set. A fresh commit passes false, having just written and flushed the temporaries itself.
void DiskDataFolder::Finish(const CommitRecord& record, bool checkTemporaries) {
    const std::string recordPath = path_ + RecordName;
    try {
        std::set<std::string> folders;
        for (const CommitRecord::Entry& entry : record.entries) {
            const std::string temporary = path_ + entry.temporary;
            const std::string final = path_ + entry.final;
            // Noted before the temporary is looked for: a rename done by the interrupted run may
            // not have been flushed, so its folder needs flushing too.
            folders.insert(FolderOf(final));
            // A temporary that is gone was renamed before the commit was interrupted.
            if (checkTemporaries) {
                if (!Exists(temporary)) continue;
                const Bytes bytes = Read(temporary);
                if (bytes.size() != entry.size || CommitRecord::Checksum(bytes) != entry.checksum) {
                    Abandon({temporary}); // damaged after it was flushed: the old file stays
                    continue;
                }
            }
            RenameInto(temporary, final);
        }
        // The renames must be durable before the record goes; otherwise a power loss could take
        // away both the renames and the instructions to repeat them.
        for (const std::string& folder : folders)
            SyncFolder(folder, folder + "/");
        const int error = Step(WriteStep::Remove, recordPath,
                               [&] { return ErrnoOf(::unlink(recordPath.c_str())); });
        if (error != 0) FailIo(recordPath, "cannot remove the commit record", error);
        // If this removal is lost in a crash, the record comes back, but its temporaries are gone,
        // so finishing it again renames nothing.
        SyncFolder(path_, recordPath);
    } catch (const FileError& error) {
        // The commit counts as decided here, so the error keeps its reason, path and errno but
        // tells the reader that the new files will still win.
        throw FileError(error.WhyFailed(), error.Path(),
                        DetailOf(error) + " (the new files are saved in " + recordPath +
                            " and are put in place by the next save or start)",
                        error.SystemError());
    }
}

void DiskDataFolder::Recover() {
    // The record goes first, since the temporaries it names are the only copies of the new files
    // and the sweep below would delete them.
    if (Exists(path_ + RecordName)) RollForward();
    RemoveTemporaries(path_);
}

void DiskDataFolder::RollForward() {
    const std::string recordPath = path_ + RecordName;
    const Bytes text = Read(recordPath);
    const std::optional<CommitRecord> record = CommitRecord::Parse(
        std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    if (record) {
        Finish(*record, true);
        return;
    }
    // Not a whole record: it never decided anything, and its temporaries go with it.
    const int error =
        Step(WriteStep::Remove, recordPath, [&] { return ErrnoOf(::unlink(recordPath.c_str())); });
    if (error != 0) FailIo(recordPath, "cannot remove a broken commit record", error);
}

void DiskDataFolder::RemoveTemporaries(const std::string& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    std::vector<std::string> found;
    std::vector<std::string> subfolders;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = folder + (folder.ends_with('/') ? "" : "/") + name;
        struct stat info {};
        // lstat does not follow links, so a link to a folder is not entered and the sweep stays
        // within the real tree.
        if (::lstat(path.c_str(), &info) != 0) continue;
        if (S_ISDIR(info.st_mode))
            subfolders.push_back(path);
        else if (IsTemporaryName(name))
            found.push_back(path);
    }
    ::closedir(listing);
    // Removal and descent wait until the listing is closed, so entries do not vanish under readdir
    // and only one folder is open at a time, however deep the tree.
    Abandon(found);
    for (const std::string& subfolder : subfolders)
        RemoveTemporaries(subfolder);
}

Bytes DiskDataFolder::Read(const std::string& path) const {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        const int error = errno;
        Fail(error == ENOENT ? FileError::Reason::NotFound : FileError::Reason::Io, path,
             "cannot open", error);
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) FailIo(path, "cannot read", errno);
    const auto tooLarge = [&](std::uint64_t size) {
        throw FileError(FileError::Reason::TooLarge, path,
                        "is " + std::to_string(size) + " bytes, more than the " +
                            std::to_string(ReadLimit) + " a file of the game may hold");
    };
    // A file of exactly 4194304 bytes is accepted, one byte more is refused before memory is
    // reserved for it.
    if (static_cast<std::uint64_t>(info.st_size) > ReadLimit) tooLarge(info.st_size);
    Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            FailIo(path, "cannot read", errno);
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
        // The file may have grown since it was measured.
        if (bytes.size() > ReadLimit) tooLarge(bytes.size());
    }
    return bytes;
}

bool DiskDataFolder::Exists(const std::string& path) const {
    struct stat info {};
    // Any failure of stat counts as absent, not just a missing file, and a folder of that name
    // counts as present.
    return ::stat(path.c_str(), &info) == 0;
}

void DiskDataFolder::Delete(const std::string& path) {
    const int error = Step(WriteStep::Remove, path, [&] {
        // ENOENT is turned into 0 because the wanted state, no such file, already holds.
        return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno;
    });
    if (error != 0) FailIo(path, "cannot delete", error);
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
        // With "a.sav.damaged-1" present, the second round tries "a.sav.damaged-2". lstat also
        // sees a dangling link as a taken name.
        if (::lstat(aside.c_str(), &info) == 0) continue;
        // Only ENOENT proves the name free; after another error the rename might replace a file
        // that could not be seen.
        if (errno != ENOENT) FailIo(aside, "cannot check", errno);
        const int error = Step(WriteStep::Rename, path,
                               [&] { return ErrnoOf(::rename(path.c_str(), aside.c_str())); });
        if (error != 0) FailIo(path, "cannot rename to " + aside, error);
        SyncFolderNow(FolderOf(path)); // best effort: the rename is done either way
        return aside;
    }
    throw FileError(FileError::Reason::Io, path,
                    "cannot keep aside: every .damaged-<n> name is taken");
}

std::string DiskDataFolder::KeepAsideTogether(const std::vector<std::string>& paths) {
    for (int n = 1; n <= 100000; ++n) {
        const std::string folder = path_ + "damaged-" + std::to_string(n);
        struct stat info {};
        if (::lstat(folder.c_str(), &info) == 0) continue;
        const int made = Step(WriteStep::MakeFolder, folder,
                              [&] { return ErrnoOf(::mkdir(folder.c_str(), 0700)); });
        if (made != 0) FailIo(folder, "cannot create the folder", made);
        for (const std::string& path : paths) {
            if (!Exists(path)) continue;
            // Only the last part of the path is kept: "/data/a/x.sav" becomes
            // "/data/damaged-1/x.sav".
            RenameInto(path, folder + "/" + path.substr(path.rfind('/') + 1));
        }
        // The moved files' new entries are flushed first, then the data folder, which holds the
        // entry of the new folder itself.
        SyncFolder(folder, folder + "/");
        SyncFolder(path_, path_);
        return folder + "/";
    }
    throw FileError(FileError::Reason::Io, path_, "every damaged-<n> folder name is taken");
}

std::vector<std::string> DiskDataFolder::Names(const std::string& folder) const {
    std::vector<std::string> names;
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(listing);
    // readdir promises no order, so sorting makes the result the same on each call for the same
    // contents.
    std::sort(names.begin(), names.end());
    return names;
}

void DiskDataFolder::RemoveFolder(const std::string& folder) {
    const int error = Step(WriteStep::Remove, folder, [&] {
        // rmdir refuses a folder that still has entries, so contents are not lost here; that case
        // ends in the FileError below.
        return ::rmdir(folder.c_str()) == 0 || errno == ENOENT ? 0 : errno;
    });
    if (error != 0) FailIo(folder, "cannot remove the folder", error);
}

} // namespace tevik
