// Replays every file of the preference parser's fuzz corpus in the ordinary test run, so inputs
// the fuzzer once found stay fixed, sanitizers or not.
#include "engine/services/PreferenceXml.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace tevik {
namespace {

std::filesystem::path CorpusFolder() {
    return std::filesystem::path(TEVIK_FUZZ_CORPUS_DIR) / "preferences";
}

std::string Text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Seeds named "valid-" are files a writer makes and must read; "broken-" ones must be refused
// with a place in the text; any other file (one the fuzzer found) may go either way.
TEST(PreferenceXmlCorpusTest, EveryFileReadsOrIsRefusedWithAPlace) {
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder())) {
        const std::string name = entry.path().filename().string();
        ++files;
        const PreferenceXmlResult result = ParsePreferenceXml(Text(entry.path()));
        if (name.starts_with("valid-")) {
            EXPECT_TRUE(result.ok) << name << ": " << result.error;
        }
        if (name.starts_with("broken-")) {
            EXPECT_FALSE(result.ok) << name;
        }
        if (result.ok) {
            EXPECT_TRUE(ParsePreferenceXml(WritePreferenceXml(result.entries)).ok) << name;
        } else {
            EXPECT_TRUE(result.error.starts_with("line ")) << name << ": " << result.error;
        }
    }
    EXPECT_GT(files, 0u) << "no corpus in " << CorpusFolder();
}

} // namespace
} // namespace tevik
