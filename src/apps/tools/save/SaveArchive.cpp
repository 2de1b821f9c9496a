/*
 * Packs the files of a save into one gzip-compressed tar archive and reads such an archive back
 * into memory. Write puts a manifest with the size and checksum of each file in front of them.
 * Read checks each entry before loading its data, then builds the manifest text again from what it
 * loaded and compares it with the stored one. Both directions use ManifestText, so a change to its
 * layout makes Read refuse archives written before.
 */
#include "apps/tools/save/SaveArchive.h"

#include "engine/services/CommitRecord.h"
#include "engine/services/QuotedExcerpt.h"
#include "game/persistence/SaveGenerations.h"

#include <archive.h>
#include <archive_entry.h>
#include <cstdio>
#include <memory>
#include <sstream>

namespace tevik {
namespace {

// Part of the compared text, so an archive with another first line is refused.
constexpr std::string_view manifestHeader = "tevik save archive 1\n";
// Far more entries than a save with its backups has.
constexpr std::size_t maxEntries = 7 * (SaveGenerations::Kept + 8) + 1;

using ReadHandle = std::unique_ptr<archive, decltype(&archive_read_free)>;
using WriteHandle = std::unique_ptr<archive, decltype(&archive_write_free)>;

// libarchive returns null when it has recorded no error, and a string must not be built from null.
std::string ErrorText(archive* handle) {
    const char* text = archive_error_string(handle);
    return text ? text : "unknown error";
}

// One line a file: the size in decimal, the checksum in hex and the name, with tabs between. The
// switch back to decimal matters because hex stays set on the stream: a following size of 16 would
// be written as 10.
std::string ManifestText(const SaveArchive::Entries& entries) {
    std::ostringstream text;
    text << manifestHeader;
    for (const auto& [name, bytes] : entries)
        text << bytes.size() << '\t' << std::hex << CommitRecord::Checksum(bytes) << std::dec
             << '\t' << name << '\n';
    return text.str();
}

// Never returns, and the callers rely on it: the code after a check may use what the check has
// established.
[[noreturn]] void Refuse(const std::string& path, const std::string& why) {
    throw SaveArchiveError(path + " is not a whole save archive of this game: " + why);
}

void WriteEntry(archive* out, const std::string& name, const Bytes& bytes,
                const std::string& path) {
    std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                        &archive_entry_free);
    archive_entry_set_pathname(entry.get(), name.c_str());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0600);
    // The tar header holds the size, so it must be set before the header is written. An empty file
    // is a header alone.
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(bytes.size()));
    if (archive_write_header(out, entry.get()) != ARCHIVE_OK ||
        (!bytes.empty() && archive_write_data(out, bytes.data(), bytes.size()) !=
                               static_cast<la_ssize_t>(bytes.size()))) {
        throw SaveArchiveError(path + ": cannot write " + name + ": " + ErrorText(out));
    }
}

// The data of the entry the reader stands at, refusing more than its header said.
Bytes ReadData(archive* in, const std::string& name, std::size_t size, const std::string& path) {
    // Read has held the size against the limit before this allocation.
    Bytes bytes(size);
    std::size_t got = 0;
    while (got < size) {
        // One call may give less than asked for, so the loop goes on from what it has. A result of
        // 0 before the full size must be refused, or the loop would never end.
        const la_ssize_t read = archive_read_data(in, bytes.data() + got, size - got);
        if (read < 0) Refuse(path, name + " cannot be read: " + ErrorText(in));
        if (read == 0) Refuse(path, name + " ends early");
        got += static_cast<std::size_t>(read);
    }
    return bytes;
}

// Checks that the manifest lists exactly the other entries, with their sizes and checksums.
void CheckManifest(const SaveArchive::Entries& entries, const std::string& path) {
    const auto manifest = entries.find(SaveArchive::ManifestName);
    if (manifest == entries.end()) Refuse(path, "it has no manifest");
    // The manifest does not list itself, so it is taken out of a copy before the text is built
    // again.
    SaveArchive::Entries listed = entries;
    listed.erase(SaveArchive::ManifestName);
    const std::string expected = ManifestText(listed);
    // This one comparison finds a missing file, an extra one, and a changed size, checksum or
    // name.
    if (std::string(manifest->second.begin(), manifest->second.end()) != expected) {
        Refuse(path, "its files do not match its manifest (damaged, or not written by "
                     "tevik-save export)");
    }
}

} // namespace

// Accepts a known save file name, either bare or behind one generation folder. The folder is the
// fixed prefix, then a part that must read as a number of at least 1, then a slash. What is left
// must equal a known name in full.
bool SaveArchive::IsSaveFileName(const std::string& name) {
    std::string_view rest = name;
    if (rest.starts_with(SaveGenerations::FolderName)) {
        rest.remove_prefix(std::string_view(SaveGenerations::FolderName).size());
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos || SaveGenerations::NumberOf(rest.substr(0, slash)) < 1)
            return false;
        rest.remove_prefix(slash + 1);
    }
    for (const std::string& file : SaveGenerations::FileNames())
        if (rest == file) return true;
    return false;
}

void SaveArchive::Write(const Entries& entries, const std::string& path) {
    // The archive grows under a temporary name and takes its real one only when complete, so a
    // failed write does not leave half an archive at the path.
    const std::string temporary = path + ".partial";
    {
        // The block ends the handle's life before the file is renamed.
        WriteHandle out(archive_write_new(), &archive_write_free);
        if (archive_write_add_filter_gzip(out.get()) != ARCHIVE_OK ||
            archive_write_set_format_pax_restricted(out.get()) != ARCHIVE_OK ||
            archive_write_open_filename(out.get(), temporary.c_str()) != ARCHIVE_OK) {
            throw SaveArchiveError(path + ": cannot write: " + ErrorText(out.get()));
        }
        const std::string manifest = ManifestText(entries);
        WriteEntry(out.get(), ManifestName, Bytes(manifest.begin(), manifest.end()), path);
        for (const auto& [name, bytes] : entries)
            WriteEntry(out.get(), name, bytes, path);
        // Closing writes out what is still buffered, so an error such as a full disk may show only
        // here.
        if (archive_write_close(out.get()) != ARCHIVE_OK) {
            const std::string why = ErrorText(out.get());
            std::remove(temporary.c_str());
            throw SaveArchiveError(path + ": cannot write: " + why);
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw SaveArchiveError(path + ": cannot put the archive in place");
    }
}

SaveArchive::Entries SaveArchive::Read(const std::string& path) {
    ReadHandle in(archive_read_new(), &archive_read_free);
    archive_read_support_filter_gzip(in.get());
    archive_read_support_format_tar(in.get());
    if (archive_read_open_filename(in.get(), path.c_str(), 65536) != ARCHIVE_OK)
        Refuse(path, ErrorText(in.get()));
    Entries entries;
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    // The loop stops at any status but OK. Just the end of the archive is accepted after it, so a
    // damaged header is not taken for the end.
    while ((status = archive_read_next_header(in.get(), &entry)) == ARCHIVE_OK) {
        const char* pathname = archive_entry_pathname(entry);
        const std::string name = pathname ? pathname : "";
        // The checks on name, type, size, repetition and count all come before ReadData, so a
        // refused entry costs no allocation for its data.
        if (name != ManifestName && !IsSaveFileName(name))
            Refuse(path, "it holds " + QuotedExcerpt(name) + ", which no save has");
        if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry))
            Refuse(path, name + " is not a plain file");
        // The sign is tested before the cast, which would turn a negative size into a huge one.
        if (!archive_entry_size_is_set(entry) || archive_entry_size(entry) < 0 ||
            static_cast<std::uint64_t>(archive_entry_size(entry)) > DataFolder::ReadLimit) {
            Refuse(path, name + " is larger than any save file");
        }
        // Without this a second entry of the same name would silently replace the first.
        if (entries.contains(name)) Refuse(path, name + " appears twice");
        if (entries.size() >= maxEntries) Refuse(path, "it holds too many files");
        entries[name] =
            ReadData(in.get(), name, static_cast<std::size_t>(archive_entry_size(entry)), path);
    }
    if (status != ARCHIVE_EOF) Refuse(path, ErrorText(in.get()));
    // Must run while the manifest is still among the entries; the caller gets the save files
    // without it.
    CheckManifest(entries, path);
    entries.erase(ManifestName);
    return entries;
}

} // namespace tevik
