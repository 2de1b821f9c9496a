#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/scene/SceneError.h"
#include "engine/scene/SceneFile.h"
#include "support/CaseName.h"
#include "support/SceneFiles.h"

namespace tevik {
namespace {

namespace fs = std::filesystem;

struct Rewrite {
    const char* what;
    // Whether the file was last modified an hour before its first load, or just now.
    bool writtenLongAgo;
    const char* newText;
    // Whether the rewrite sets the file's modification time back to the one it had, as a
    // rewrite within one timestamp of a coarse file system does.
    bool keepsTime;
    // Whether the next load is served from the first parse without reading the file.
    bool servedUnread;
};

void PrintTo(const Rewrite& rewrite, std::ostream* out) { *out << rewrite.what; }

class SceneFileReloadTest : public testing::TestWithParam<Rewrite> {};

// A file is trusted unread only when its size and modification time are those of the last
// read and that time was well before it; a file rewritten at once is read again.
TEST_P(SceneFileReloadTest, IsReadAgainUnlessLongUnchanged) {
    const Rewrite& rewrite = GetParam();
    test::SceneFiles files;
    const std::string path = files.Write("scene.json", R"({"objects": [], "a": 1})");
    if (rewrite.writtenLongAgo) fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
    const auto firstTime = fs::last_write_time(path);
    const auto first = SceneFile::Load(path);

    files.Write("scene.json", rewrite.newText);
    if (rewrite.keepsTime) fs::last_write_time(path, firstTime);
    const auto second = SceneFile::Load(path);

    EXPECT_EQ(second == first, rewrite.servedUnread);
    const bool readAgain = second->document.contains("b");
    EXPECT_EQ(readAgain, !rewrite.servedUnread);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileReloadTest,
    testing::Values(
        Rewrite{"recent file rewritten within its timestamp", false, R"({"objects": [], "b": 2})", true, false},
        Rewrite{"recent file rewritten later", false, R"({"objects": [], "b": 2})", false, false},
        Rewrite{"old file rewritten now to the same size", true, R"({"objects": [], "b": 2})", false, false},
        Rewrite{"old file rewritten to another size", true, R"({"objects": [], "b": 22})", true, false},
        // An unchanged size and time are all that is looked at: different text behind them is
        // not seen, which shows the file was not read.
        Rewrite{"old file with its size and time unchanged", true, R"({"objects": [], "b": 2})", true, true}),
    CaseName{});

// A kept file that has gone since is refused, as one never loaded is.
TEST(SceneFileReloadTest, AKeptFileGoneSinceIsRefused) {
    test::SceneFiles files;
    const std::string path = files.Write("gone.json", R"({"objects": []})");
    fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
    SceneFile::Load(path);
    fs::remove(path);
    EXPECT_THROW(SceneFile::Load(path), SceneError);
}

} // namespace
} // namespace tevik
