#pragma once

#include "engine/services/DataFolder.h"

#include <map>
#include <stdexcept>
#include <string>

namespace tevik {

// An archive file could not be written, or is not a whole save archive; the message says why.
class SaveArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A whole save in one file, for moving it between machines or sending it to support: a
// gzip-compressed tar archive (written and read with libarchive) holding a manifest, the
// save's seven files and the backups' files, under their names inside the data folder.
//
// Reading trusts nothing in the file: only regular files under the names a save has
// ("NAME" or "backups/<n>/NAME") are accepted, so no entry can name a path outside the folder,
// a link or a device; every entry must be listed in the manifest with its size and checksum,
// and each is at most DataFolder::ReadLimit bytes.
class SaveArchive {
public:
    static constexpr const char* ManifestName = "tevik-save.manifest";

    // The files of the folder's save and backups, by name inside the folder.
    using Entries = std::map<std::string, Bytes>;

    // Writes the entries into a new archive file at `path` (replacing one there only once the
    // new one is whole). Throws SaveArchiveError.
    static void Write(const Entries& entries, const std::string& path);
    // The entries of the archive at `path`. Throws SaveArchiveError for a file that is not a
    // whole save archive.
    static Entries Read(const std::string& path);
    // Whether a name is one a save archive may hold (the manifest aside).
    static bool IsSaveFileName(const std::string& name);
};

} // namespace tevik
