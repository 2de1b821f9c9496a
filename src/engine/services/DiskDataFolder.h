#pragma once

#include "engine/services/CommitRecord.h"
#include "engine/services/DataFolder.h"

#include <functional>
#include <string>
#include <vector>

namespace tevik {

// A real folder on disk, reached through plain POSIX calls only (so that it also runs over a
// browser's file system).
//
// A commit of one file writes a temporary beside it, flushes it, renames it over the target
// and flushes the folder. A commit of several is journaled: every new file is written to a
// temporary and flushed; then the commit record (CommitRecord) naming them is put in place
// atomically and the folder flushed, which decides the commit; then the temporaries are
// renamed into place, the folders flushed and the record removed. Making a DiskDataFolder
// finishes a commit whose record it finds and removes temporaries that no record names, so a
// start never sees a mixture of two saves nor a leftover temporary.
class DiskDataFolder : public DataFolder {
public:
    // The file operations of a commit, as the fault hook sees them.
    enum class WriteStep { Create, Write, Sync, Close, Rename, SyncFolder, Remove, MakeFolder };
    // The test seam: consulted before each file operation that changes the folder (for Write,
    // after half the bytes are written), with the path it acts on. Returning an errno value
    // makes that operation fail with it; 0 lets it run. The hook may also throw, which stops
    // the folder where it stands as a crash would: nothing after it runs, nothing is cleaned
    // up. Tests run as root, where permission tricks cannot make a write fail.
    using FaultHook = std::function<int(WriteStep step, const std::string& path)>;

    // The commit record's name inside the folder.
    static constexpr const char* RecordName = "commit.journal";

    // Creates the folder and its parents when missing, then finishes or drops what an earlier
    // run left half done. Throws FileError.
    explicit DiskDataFolder(std::string folderPath, FaultHook fault = {});
    DiskDataFolder(const DiskDataFolder&) = delete;
    DiskDataFolder& operator=(const DiskDataFolder&) = delete;

    std::string PathText() const override { return path_; }
    void Commit(const FileSet& files) override;
    Bytes Read(const std::string& path) const override;
    bool Exists(const std::string& path) const override;
    void Delete(const std::string& path) override;
    // Renames to "<path>.damaged-<n>" with the first n from 1 that no file has.
    std::string KeepAside(const std::string& path) override;
    std::string KeepAsideTogether(const std::vector<std::string>& paths) override;
    std::vector<std::string> Names(const std::string& folder) const override;
    void RemoveFolder(const std::string& folder) override;

    void SetFaultHook(FaultHook fault) { fault_ = std::move(fault); }

private:
    // The hook's verdict for one operation; 0 when it may run.
    int Injected(WriteStep step, const std::string& path) const;
    // Runs an operation after asking the hook; 0 or the errno it failed with.
    int Step(WriteStep step, const std::string& path, const std::function<int()>& operation) const;
    // Writes and flushes a new temporary file beside `path` and returns its name. On failure
    // nothing is left behind and FileError names `path`.
    std::string WriteTemporary(const std::string& path, const Bytes& bytes);
    void RenameInto(const std::string& from, const std::string& to);
    void SyncFolder(const std::string& folder, const std::string& forPath);
    // Creates the missing folders above `path`, adding each to `made`.
    void MakeFoldersFor(const std::string& path, std::vector<std::string>& made);
    // Removes these files, ignoring failures: cleaning up after a failed commit.
    void Abandon(const std::vector<std::string>& paths);
    void CommitOne(const std::string& path, const Bytes& bytes);
    void CommitJournaled(const FileSet& files);
    // Renames the record's temporaries into place and removes the record. When finishing a
    // record found at start, `checkTemporaries` skips temporaries already renamed and drops
    // any whose bytes no longer match the record.
    void Finish(const CommitRecord& record, bool checkTemporaries);
    // Finishes a decided commit left by an earlier run and removes stray temporaries.
    void Recover();
    void RollForward();
    void RemoveTemporaries(const std::string& folder);
    // The path relative to the folder; throws when it lies outside it.
    std::string Relative(const std::string& path) const;

    std::string path_;
    FaultHook fault_;
    // Whether the commit under way has reached the point after which its new files win.
    bool decided_ = false;
};

} // namespace tevik
