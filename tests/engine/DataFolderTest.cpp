#include "engine/services/TempDataFolder.h"

#include <cerrno>
#include <filesystem>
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

} // namespace
} // namespace tevik
