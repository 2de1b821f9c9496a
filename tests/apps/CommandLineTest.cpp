/*
 * Checks how a list of argument strings becomes launch options, or a UsageError that names the
 * culprit. Two parameterised suites carry most of it, one table for accepted lines and one for
 * refused ones, while single tests cover the asset folder, script and help options. Parse is
 * called without a program name in front of the arguments.
 */
#include "apps/desktop/CommandLine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tevik {
namespace {

struct GoodCase {
    std::vector<std::string> arguments;
    std::string dataDir;
    // No value means the option was not given, which the test keeps apart from an empty string.
    std::optional<std::string> language;
    bool debug;
    std::string screens;
};

class CommandLineAccepts : public testing::TestWithParam<GoodCase> {};

TEST_P(CommandLineAccepts, ReadsEveryOption) {
    const GoodCase& c = GetParam();
    const CommandLine options = CommandLine::Parse(c.arguments);
    EXPECT_EQ(options.launch.dataDir, c.dataDir);
    EXPECT_EQ(options.launch.lang, c.language);
    EXPECT_EQ(options.launch.debug, c.debug);
    EXPECT_EQ(options.screensFile, c.screens);
    EXPECT_FALSE(options.help);
}

// In the last case --lang appears twice and the later "tr" wins over "en", with another option in
// between.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineAccepts,
    testing::Values(
        GoodCase{{}, "", std::nullopt, false, ""}, GoodCase{{"--lang", "tr"}, "", "tr", false, ""},
        GoodCase{{"--debug", "--lang", "en", "--data-dir", "/tmp/t"}, "/tmp/t", "en", true, ""},
        GoodCase{{"--screens", "a/b.json", "--debug"}, "", std::nullopt, true, "a/b.json"},
        GoodCase{
            {"--lang", "en", "--screens", "s.json", "--lang", "tr"}, "", "tr", false, "s.json"}));

TEST(CommandLineAssets, SharedAssetFolderOptionPassesThrough) {
    EXPECT_EQ(CommandLine::Parse({"--assets", "/somewhere"}).launch.assetDir, "/somewhere");
}

struct BadCase {
    std::vector<std::string> arguments;
    std::string named; // what the message must mention
};

class CommandLineRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRefuses, NamesTheWrongArgument) {
    try {
        CommandLine::Parse(GetParam().arguments);
        // FAIL() returns from the test and throws nothing here, so the handler below sees only
        // what Parse itself threw.
        FAIL() << "accepted";
    } catch (const UsageError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().named), std::string::npos)
            << error.what();
    }
}

// Refused are a language outside the accepted ones, an option whose value is absent or empty, an
// unknown option and a bare word. "--shots out" has its value and is still refused, since no
// --script comes with it; the script test below passes both.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    testing::Values(BadCase{{"--lang", "de"}, "de"}, BadCase{{"--lang"}, "--lang"},
                    BadCase{{"--data-dir"}, "--data-dir"},
                    BadCase{{"--data-dir", ""}, "--data-dir"}, BadCase{{"--screens"}, "--screens"},
                    BadCase{{"--fullscreen"}, "--fullscreen"}, BadCase{{"tr"}, "tr"},
                    BadCase{{"--script"}, "--script"}, BadCase{{"--shots", "out"}, "--shots"}));

TEST(CommandLineScript, ScriptAndShotFolderAreTheDesktopsOwn) {
    const CommandLine options =
        CommandLine::Parse({"--script", "play.script", "--shots", "out", "--lang", "tr"});
    EXPECT_EQ(options.scriptFile, "play.script");
    EXPECT_EQ(options.shotFolder, "out");
    EXPECT_EQ(options.launch.lang, "tr");
}

TEST(CommandLineHelp, AsksForUsage) {
    EXPECT_TRUE(CommandLine::Parse({"--help"}).help);
    EXPECT_TRUE(CommandLine::Parse({"-h"}).help);
}

} // namespace
} // namespace tevik
