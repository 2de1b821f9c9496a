/*
 * Runs the save tool in-process against a real game folder and checks its exit code, its messages
 * and the files it leaves. The fixture plays and closes a game first, so each test starts with a
 * save and one backup. Tests then damage copies, restore, export or import, and compare snapshots
 * of the folder taken before and after. Tree captures every file, which shows that a refusal
 * changed nothing, while SaveUnder captures just the files of one save, so that a save can be
 * compared with a backup.
 */
#include "apps/tools/save/SaveTool.h"

#include "apps/tools/save/SaveArchive.h"
#include "engine/services/TempDataFolder.h"
#include "game/persistence/DiskGame.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveGenerations.h"

#include <archive.h>
#include <archive_entry.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace tevik {
namespace {

namespace fs = std::filesystem;

// Every file under a folder by its path inside it.
std::map<std::string, std::string> Tree(const std::string& folder) {
    std::map<std::string, std::string> files;
    // A folder that does not exist gives an empty map, so it compares equal to one without files.
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        // Cutting off the folder's own prefix makes trees from different roots comparable. Callers
        // pass the folder with its trailing slash, so the keys start without one.
        files[entry.path().string().substr(folder.size())] = bytes.str();
    }
    return files;
}

// Reads in binary so the bytes compare exactly. A file that cannot be opened gives an empty
// string.
std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// One entry of an archive a test makes by hand.
struct RawEntry {
    RawEntry(std::string name, std::string bytes, mode_t type = AE_IFREG, std::string link = "")
        : name(std::move(name)), bytes(std::move(bytes)), type(type), link(std::move(link)) {}
    std::string name;
    std::string bytes;
    mode_t type;
    std::string link;
};

// Writes a gzip-compressed tar directly with libarchive instead of through the tool's export, so a
// test can pack names and entry types of its choosing.
void WriteRawArchive(const std::string& path, const std::vector<RawEntry>& entries) {
    archive* out = archive_write_new();
    archive_write_add_filter_gzip(out);
    archive_write_set_format_pax_restricted(out);
    archive_write_open_filename(out, path.c_str());
    for (const RawEntry& raw : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, raw.name.c_str());
        archive_entry_set_filetype(entry, raw.type);
        archive_entry_set_perm(entry, 0644);
        if (!raw.link.empty()) archive_entry_set_symlink(entry, raw.link.c_str());
        // The tar header records the size, so it has to be set before the header is written, and
        // the data must follow the header.
        archive_entry_set_size(entry, static_cast<la_int64_t>(raw.bytes.size()));
        archive_write_header(out, entry);
        archive_write_data(out, raw.bytes.data(), raw.bytes.size());
        archive_entry_free(entry);
    }
    archive_write_close(out);
    archive_write_free(out);
}

// A played game in a folder: the save from 11:35 on, and backup 1 holding the save the
// catch-up started from.
class SaveToolTest : public testing::Test {
protected:
    SaveToolTest() {
        test::DiskGame::SaveAGame(home);
        // The game is local to the constructor, so it is shut down and destroyed before the test
        // body touches its files.
        test::DiskGame game(home);
        game.OpenMain();
        game.Frame();
        game.runtime->Shutdown();
    }

    int Run(std::vector<std::string> arguments) {
        // Both streams are emptied first, so a test sees the text of its latest call alone.
        out.str("");
        err.str("");
        return SaveTool::Run(arguments, out, err);
    }
    std::map<std::string, std::string> SaveUnder(const std::string& root) {
        std::map<std::string, std::string> files;
        // The name is appended straight to the root, so the root must end in a slash.
        for (const std::string& name : SaveGenerations::FileNames())
            files[name] = Contents(root + name);
        return files;
    }

    // Declared before the paths because their initialisers use it; members are initialised in
    // declaration order.
    TempDataFolder scratch;
    std::string home = scratch.PathText() + "home/";
    std::string backup1 = home + "backups/1/";
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SaveToolTest, BackupsListsEachWithItsDayOrWhyItCannotBeRead) {
    fs::copy(backup1, home + "backups/2");
    // One damaged file makes the whole of backup 2 unreadable, yet the listing still covers it and
    // the command returns 0.
    WriteFile(home + "backups/2/" + std::string(SaveFile::ToDoList), "torn");
    EXPECT_EQ(Run({"backups", home}), 0);
    const std::string listing = out.str();
    // Compares the start only, leaving the wording of the reason after the file name open.
    EXPECT_TRUE(
        listing.starts_with("1: day 0, last event 3/14/2026 9:00:00 AM, 4 actions, readable\n"
                            "2: not readable: \\todolisttimes: "))
        << listing;
}

// A restore is one commit; the save it replaces becomes the newest backup. A backup that
// does not exist or cannot be read is refused and nothing changes.
TEST_F(SaveToolTest, RestorePutsTheBackupInPlaceAndKeepsTheSaveItReplaces) {
    fs::copy(backup1, home + "backups/2");
    // The element is never closed, so backup 2 exists but cannot be read.
    WriteFile(home + "backups/2/preferences.xml", "<map>");
    const auto before = Tree(home);
    // In turn a damaged backup, a number with no backup, and an argument that is not a number.
    for (const char* number : {"2", "7", "x"}) {
        EXPECT_EQ(Run({"restore", home, number}), 1) << number;
        EXPECT_NE(err.str().find("backup"), std::string::npos) << err.str();
        EXPECT_EQ(Tree(home), before) << number;
    }

    // Both snapshots are taken before the restore, which overwrites the save in the home folder.
    const auto replaced = SaveUnder(home);
    const auto restored = SaveUnder(backup1);
    EXPECT_EQ(Run({"restore", home, "1"}), 0) << err.str();
    EXPECT_EQ(out.str(), "restored backup 1: day 0, last event 3/14/2026 9:00:00 AM, 4 actions\n");
    EXPECT_EQ(SaveUnder(home), restored);
    // Backups 1 and 2 are already there, so the replaced save becomes number 3; the damaged backup
    // 2 still holds its number.
    EXPECT_EQ(SaveUnder(home + "backups/3/"), replaced);
    EXPECT_EQ(Run({"check", home}), 0);
}

TEST_F(SaveToolTest, ExportAndImportCarryTheSaveAndItsBackups) {
    const std::string archive = scratch.PathText() + "save.tar.gz";
    const std::string elsewhere = scratch.PathText() + "elsewhere/";
    EXPECT_EQ(Run({"export", home, archive}), 0) << err.str();
    EXPECT_EQ(Run({"import", archive, elsewhere}), 0) << err.str();
    EXPECT_EQ(Tree(elsewhere), Tree(home));

    // Into a folder with a save of its own: that save is kept as the newest backup.
    EXPECT_EQ(Run({"import", archive, home}), 0) << err.str();
    // Home had backup 1 of its own. The archive's backup 1 arrives as number 2, and the save that
    // was in place follows as number 3. That save equals the one exported, so the copy in the
    // other folder serves as the expected value.
    EXPECT_EQ(SaveUnder(home + "backups/3/"), SaveUnder(elsewhere));
    EXPECT_EQ(SaveUnder(home + "backups/2/"), SaveUnder(elsewhere + "backups/1/"));
}

// Damaged and foreign archives, and ones whose names would reach outside the folder, are
// refused with the reason, and the folder is left exactly as it was.
TEST_F(SaveToolTest, ImportRefusesDamagedOrForeignArchivesAndChangesNothing) {
    const std::string good = scratch.PathText() + "good.tar.gz";
    ASSERT_EQ(Run({"export", home, good}), 0);
    const std::string bytes = Contents(good);
    std::string flipped = bytes;
    // XOR with a non-zero value always changes the byte, so the archive keeps its length and
    // differs in one place.
    flipped[flipped.size() / 2] ^= 0x5A;
    const std::string lastEvent(SaveFile::LastEventTime);

    // Each case pairs a label with a function that writes its bad archive to the given path. The
    // functions capture by reference and run in the loop below, within the lifetime of the locals
    // they use.
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> cases = {
        {"cut short",
         [&](const std::string& path) { WriteFile(path, bytes.substr(0, bytes.size() / 2)); }},
        {"a byte changed", [&](const std::string& path) { WriteFile(path, flipped); }},
        {"not an archive", [&](const std::string& path) { WriteFile(path, "hello"); }},
        {"a foreign archive",
         [&](const std::string& path) {
             WriteRawArchive(path, {{"readme.txt", "hi"}});
         }},
        {"a path out of the folder",
         [&](const std::string& path) {
             // A file name the save really uses, but placed in the parent of the target folder.
             WriteRawArchive(path, {{"../" + lastEvent, "x"}});
         }},
        {"an absolute path",
         [&](const std::string& path) {
             // Names the very path whose absence is checked after each import.
             WriteRawArchive(path, {{scratch.PathText() + "x", "x"}});
         }},
        {"a link",
         [&](const std::string& path) {
             // The entry bears a save file's name but is a symbolic link with no bytes of its own.
             WriteRawArchive(path, {{lastEvent, "", AE_IFLNK, "/etc/passwd"}});
         }},
        {"no manifest",
         [&](const std::string& path) {
             std::vector<RawEntry> entries;
             // The files carry their true contents, so the case does not depend on damaged data.
             for (const auto& [name, contents] : SaveUnder(home))
                 entries.push_back({name, contents});
             WriteRawArchive(path, entries);
         }},
    };
    // Taken once for all cases: a change left by any of them would fail its own comparison.
    const auto before = Tree(home);
    for (const auto& [name, make] : cases) {
        const std::string archive = scratch.PathText() + "bad.tar.gz";
        make(archive);
        EXPECT_EQ(Run({"import", archive, home}), 1) << name;
        EXPECT_NE(err.str().find("is not a whole save archive of this game"), std::string::npos)
            << name << ": " << err.str();
        EXPECT_EQ(Tree(home), before) << name;
        EXPECT_FALSE(fs::exists(scratch.PathText() + "x")) << name;
        // The second import targets a folder that does not exist yet, and a refusal must not
        // create it.
        EXPECT_EQ(Run({"import", archive, scratch.PathText() + "fresh/"}), 1) << name;
        EXPECT_FALSE(fs::exists(scratch.PathText() + "fresh")) << name;
    }
}

// An archive that is whole but whose save would not load is refused as well.
TEST_F(SaveToolTest, ImportRefusesAnArchiveWhoseSaveWouldNotLoad) {
    WriteFile(home + std::string(SaveFile::LastEventTime), "torn");
    const std::string archive = scratch.PathText() + "torn.tar.gz";
    // Export accepts the torn file and returns 0, so the refusal below comes from import.
    ASSERT_EQ(Run({"export", home, archive}), 0);
    EXPECT_EQ(Run({"import", archive, scratch.PathText() + "fresh/"}), 1);
    // The message has to name the file that fails, which tells this refusal apart from that of a
    // damaged archive.
    EXPECT_NE(err.str().find("would not load: \\lasteventtime"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(scratch.PathText() + "fresh"));
}

} // namespace
} // namespace tevik
