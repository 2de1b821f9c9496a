#include "game/persistence/SaveQueue.h"

#include "engine/runtime/Runtime.h"
#include "support/SceneFiles.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace tevik {
namespace {

Bytes B(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// A runtime over one empty screen, with every write to the data folder counted and, on
// request, one file's write failing.
class SaveQueueTest : public testing::Test {
protected:
    SaveQueueTest() {
        services.dataFolder.SetFaultHook(
            [this](DiskDataFolder::WriteStep step, const std::string& path) {
                if (step != DiskDataFolder::WriteStep::Create ||
                    path.ends_with(DiskDataFolder::RecordName)) {
                    return 0;
                }
                ++writes;
                return path == failingPath ? EIO : 0;
            });
        runtime = std::make_unique<Runtime>(
            services.all, registry, std::vector{files.Write("empty.json", R"({"objects": []})")});
        runtime->OpenScreen(0);
    }

    std::string Path(const char* name) const { return services.dataFolder.PathText() + name; }

    // A save of three files whose contents and one entry all carry `mark`.
    SaveCapture Capture(const std::string& mark) const {
        SaveCapture capture;
        for (const char* name : {"a", "b", "c"})
            capture.files.emplace_back(Path(name), B(mark));
        capture.entries.push_back({"mark", static_cast<int>(mark.size())});
        return capture;
    }

    std::string Contents(const char* name) const {
        const Bytes bytes = services.dataFolder.Read(Path(name));
        return std::string(bytes.begin(), bytes.end());
    }

    test::TestServices services;
    ComponentRegistry registry;
    test::SceneFiles files;
    std::unique_ptr<Runtime> runtime;
    int writes = 0;
    std::string failingPath;
};

// Sixteen saves in one frame, as one press of "8 Hours" makes: only the last reaches the disk,
// once, and only when the frame ends.
TEST_F(SaveQueueTest, ManySavesInAFrameWriteTheLastOnceAtTheEnd) {
    const auto queue = SaveQueue::Of(*runtime);
    for (int i = 1; i <= 16; ++i)
        queue->Submit(*runtime, Capture(std::string(i, 'x')));
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(services.dataFolder.Exists(Path("a")));

    runtime->RunFrame(0.016f);
    EXPECT_EQ(writes, 3);
    for (const char* name : {"a", "b", "c"})
        EXPECT_EQ(Contents(name), std::string(16, 'x'));
    EXPECT_EQ(services.preferences.GetInt("mark"), 16);

    // The next frame has nothing of its own to write.
    runtime->RunFrame(0.016f);
    EXPECT_EQ(writes, 3);
}

TEST_F(SaveQueueTest, EveryRuntimeHasItsOwnQueue) {
    EXPECT_EQ(SaveQueue::Of(*runtime), SaveQueue::Of(*runtime));
    test::TestServices others;
    Runtime another(others.all, registry, {});
    EXPECT_NE(SaveQueue::Of(another), SaveQueue::Of(*runtime));
}

// Quitting and leaving the foreground do not wait for the frame to end.
TEST_F(SaveQueueTest, QuitAndSuspendWriteAtOnce) {
    for (const auto& leave : {std::function<void()>([&] { runtime->Suspend(); }),
                              std::function<void()>([&] { runtime->Shutdown(); })}) {
        SaveQueue::Of(*runtime)->Submit(*runtime, Capture("kept"));
        leave();
        EXPECT_EQ(Contents("c"), "kept");
        services.dataFolder.Delete(Path("c"));
    }
}

TEST_F(SaveQueueTest, WriteNowWritesAWaitingSaveAndThenNothing) {
    const auto queue = SaveQueue::Of(*runtime);
    queue->Submit(*runtime, Capture("now"));
    queue->WriteNow(services.all);
    EXPECT_EQ(Contents("a"), "now");
    EXPECT_EQ(writes, 3);
    runtime->RunFrame(0.016f);
    EXPECT_EQ(writes, 3);
}

// A failing file fails the whole save: every file and the entries keep what they had, a line
// says what failed, the frame ends normally, the listener hears of it once however often it
// fails, and the next save that succeeds writes everything.
TEST_F(SaveQueueTest, AFailedSaveChangesNothingAndTheNextOneWritesAll) {
    const auto queue = SaveQueue::Of(*runtime);
    std::vector<std::string> heard;
    queue->OnFailure([&](const FileError& error) { heard.push_back(error.Path()); });
    queue->Submit(*runtime, Capture("old"));
    queue->WriteNow(services.all);
    failingPath = Path("b");
    for (const char* mark : {"newer", "newest"}) {
        queue->Submit(*runtime, Capture(mark));
        EXPECT_NO_THROW(runtime->RunFrame(0.016f));
        for (const char* name : {"a", "b", "c"})
            EXPECT_EQ(Contents(name), "old") << name;
        EXPECT_EQ(services.preferences.GetInt("mark"), 3);
        ASSERT_FALSE(services.log.Lines().empty());
        EXPECT_TRUE(services.log.Lines().back().starts_with("save failed: " + Path("b")));
    }
    EXPECT_EQ(heard, std::vector<std::string>{Path("b")});

    failingPath.clear();
    queue->Submit(*runtime, Capture("at last"));
    EXPECT_TRUE(queue->WriteNow(services.all));
    for (const char* name : {"a", "b", "c"})
        EXPECT_EQ(Contents(name), "at last") << name;
    EXPECT_EQ(services.preferences.GetInt("mark"), 7);
}

} // namespace
} // namespace tevik
