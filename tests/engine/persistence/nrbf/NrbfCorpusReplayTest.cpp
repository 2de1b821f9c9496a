// Replays every file of the reader's fuzz corpus, so inputs the fuzzer once found stay fixed
// in every ordinary test run, sanitizers or not.
#include <gtest/gtest.h>

#include "engine/persistence/nrbf/CorpusFiles.h"
#include "engine/persistence/nrbf/NrbfError.h"
#include "engine/persistence/nrbf/NrbfGraph.h"

using namespace tevik;

namespace {

TEST(NrbfCorpusReplayTest, EveryFileReadsOrIsRefusedWithAnNrbfError) {
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder())) {
        const auto name = entry.path().filename().string();
        ++files;
        try {
            NrbfGraph::Parse(CorpusFile(name));
        } catch (const NrbfError& error) {
            SUCCEED() << name << ": " << error.what();
        }
    }
    EXPECT_GT(files, 0u) << "no corpus in " << CorpusFolder();
}

// The seed files are real files of the game's two shapes, so all of them must read.
TEST(NrbfCorpusReplayTest, EverySeedFileReads) {
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder())) {
        const auto name = entry.path().filename().string();
        if (!name.starts_with("list-") && !name.starts_with("date-")) continue;
        EXPECT_NO_THROW(NrbfGraph::Parse(CorpusFile(name))) << name;
    }
}

} // namespace
