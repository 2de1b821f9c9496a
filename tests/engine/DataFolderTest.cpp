#include "engine/services/CommitRecord.h"
#include "engine/services/TempDataFolder.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace tevik {
namespace {

Bytes B(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Names in the folder other than the given ones: leftovers such as temporary files.
std::vector<std::string> Names(const DataFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.PathText())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DataFolderTest, ReplaceReadDeleteAndBackslashNames) {
    TempDataFolder folder;
    ASSERT_EQ(folder.PathText().back(), '/');
    // The save files' literal keeps its backslash: on this system it is part of the name.
    const std::string path = folder.PathText() + "\\todolisttimes";
    EXPECT_FALSE(folder.Exists(path));
    folder.Replace(path, B("first"));
    folder.Replace(path, B("second, longer"));
    EXPECT_TRUE(folder.Exists(path));
    EXPECT_EQ(folder.Read(path), B("second, longer"));
    folder.Replace(path, {});
    EXPECT_EQ(folder.Read(path), Bytes{});
    EXPECT_EQ(Names(folder), std::vector<std::string>{"\\todolisttimes"});

    folder.Delete(path);
    EXPECT_FALSE(folder.Exists(path));
    EXPECT_NO_THROW(folder.Delete(path)); // deleting a missing file is fine
    try {
        folder.Read(path);
        FAIL() << "read a missing file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.WhyFailed(), FileError::Reason::NotFound);
        EXPECT_EQ(e.Path(), path);
    }
}

// Each step of the write failing in turn: the old file stays whole and no temporary is left.
TEST(DataFolderTest, AFailedWriteKeepsTheOldFile) {
    using Step = DiskDataFolder::WriteStep;
    for (const Step failing : {Step::Create, Step::Write, Step::Sync, Step::Rename}) {
        TempDataFolder folder;
        const std::string path = folder.PathText() + "lasteventtime";
        folder.Replace(path, B("old contents"));
        folder.SetFaultHook(
            [&](Step step, const std::string&) { return step == failing ? ENOSPC : 0; });
        try {
            folder.Replace(path, B("new contents that do not fit"));
            FAIL() << "the write did not fail at step " << static_cast<int>(failing);
        } catch (const FileError& e) {
            EXPECT_EQ(e.WhyFailed(), FileError::Reason::Io);
            EXPECT_EQ(e.Path(), path);
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("No space left on device"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(folder.Read(path), B("old contents"));
        EXPECT_EQ(Names(folder), std::vector<std::string>{"lasteventtime"});
    }
}

TEST(DataFolderTest, KeepAsideTakesTheFirstFreeNumber) {
    TempDataFolder folder;
    const std::string path = folder.PathText() + "preferences.xml";
    folder.Replace(path, B("one"));
    EXPECT_EQ(folder.KeepAside(path), path + ".damaged-1");
    folder.Replace(path + ".damaged-3", B("three"));
    folder.Replace(path, B("two"));
    EXPECT_EQ(folder.KeepAside(path), path + ".damaged-2");
    folder.Replace(path, B("four"));
    EXPECT_EQ(folder.KeepAside(path), path + ".damaged-4");
    EXPECT_FALSE(folder.Exists(path));
    EXPECT_EQ(folder.Read(path + ".damaged-1"), B("one"));
    EXPECT_EQ(folder.Read(path + ".damaged-2"), B("two"));
    EXPECT_EQ(folder.Read(path + ".damaged-4"), B("four"));
    EXPECT_THROW(folder.KeepAside(path), FileError);
}

TEST(DataFolderTest, FoldersAreCreatedAndTemporaryOnesRemoved) {
    std::string kept;
    {
        TempDataFolder temp;
        kept = temp.PathText();
        DiskDataFolder nested(temp.PathText() + "a/b/c//");
        EXPECT_EQ(nested.PathText(), temp.PathText() + "a/b/c/");
        nested.Replace(nested.PathText() + "x", B("x"));
        EXPECT_TRUE(std::filesystem::is_directory(temp.PathText() + "a/b/c"));
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}

// Several files commit together, into folders made on the way, and leave nothing else behind.
TEST(DataFolderTest, ACommitWritesEveryFileAndLeavesNoRecord) {
    TempDataFolder folder;
    const std::string a = folder.PathText() + "\\lasteventtime";
    const std::string b = folder.PathText() + "backups/1/preferences.xml";
    folder.Commit({{a, B("one")}, {b, B("two")}});
    EXPECT_EQ(folder.Read(a), B("one"));
    EXPECT_EQ(folder.Read(b), B("two"));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"\\lasteventtime", "backups"}));
    EXPECT_THROW(folder.Commit({{"/elsewhere/x", B("x")}, {a, B("y")}}), FileError);
    EXPECT_EQ(folder.Read(a), B("one"));
}

// What a start finds after a crash: a whole record is finished (a temporary already renamed
// is skipped); a record that is not whole decided nothing, so it goes with its temporaries.
TEST(DataFolderTest, AStartFinishesAWholeRecordAndDropsABrokenOne) {
    TempDataFolder folder;
    const std::string& root = folder.PathText();
    const auto plant = [&](const std::string& name, const std::string& text) {
        std::ofstream(root + name, std::ios::binary) << text;
    };
    plant("a", "old a");
    plant("b", "new b"); // renamed before the crash
    plant("a.tmp-AAAAAA", "new a");
    plant("stray.tmp-BBBBBB", "from a commit that never decided");
    CommitRecord record;
    record.entries = {{"a.tmp-AAAAAA", "a", 5, CommitRecord::Checksum(B("new a"))},
                      {"b.tmp-CCCCCC", "b", 5, CommitRecord::Checksum(B("new b"))}};
    plant(DiskDataFolder::RecordName, record.Text());
    {
        DiskDataFolder again(root);
        EXPECT_EQ(again.Read(root + "a"), B("new a"));
        EXPECT_EQ(again.Read(root + "b"), B("new b"));
    }
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"a", "b"}));

    plant("a.tmp-DDDDDD", "newer a");
    record.entries = {{"a.tmp-DDDDDD", "a", 7, CommitRecord::Checksum(B("newer a"))}};
    const std::string text = record.Text();
    plant(DiskDataFolder::RecordName, text.substr(0, text.size() - 3));
    DiskDataFolder again(root);
    EXPECT_EQ(again.Read(root + "a"), B("new a"));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"a", "b"}));

    // A record naming a file outside the folder is no record of ours.
    for (const std::string outside : {"../a", "/tmp/a", "x/../../a"}) {
        record.entries = {{"a.tmp-EEEEEE", outside, 1, CommitRecord::Checksum(B("x"))}};
        EXPECT_FALSE(CommitRecord::Parse(record.Text())) << outside;
    }
    record.entries = {{"backups/1/a.tmp-EEEEEE", "backups/1/a", 1, 2}};
    EXPECT_TRUE(CommitRecord::Parse(record.Text()));
}

// A file over the limit is refused by its size before anything is read.
TEST(DataFolderTest, AFileOverTheReadLimitIsRefusedNamingItsSize) {
    TempDataFolder folder;
    const std::string path = folder.PathText() + "\\todolisttimes";
    std::ofstream{path};
    std::filesystem::resize_file(path, 100u << 20);
    try {
        folder.Read(path);
        FAIL() << "read a file of 100 MiB";
    } catch (const FileError& e) {
        EXPECT_EQ(e.WhyFailed(), FileError::Reason::TooLarge);
        EXPECT_EQ(std::string(e.what()), path + ": is 104857600 bytes, more than the 4194304 a "
                                                "file of the game may hold");
    }
    std::filesystem::resize_file(path, DataFolder::ReadLimit);
    EXPECT_EQ(folder.Read(path).size(), DataFolder::ReadLimit);
}

} // namespace
} // namespace tevik
