/*
 * Runs real command-line programs through ForkExecRunner and checks what comes back: exit code,
 * output and errors, each kept apart.
 */
#include "apps/desktop/notifications/ForkExecRunner.h"

#include <gtest/gtest.h>

namespace tevik {
namespace {

TEST(ForkExecRunnerTest, ArgumentsReachTheProgramUntouched) {
    ForkExecRunner runner;
    // No shell may stand between: echo would otherwise print an expanded $HOME and *, and the two
    // spaces in "a  b" would shrink to one.
    const ProcessResult result = runner.Run({"echo", "a  b", "$HOME", "*", "`x`"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "a  b $HOME * `x`\n");
}

TEST(ForkExecRunnerTest, ExitCodesAndErrorsComeBack) {
    ForkExecRunner runner;
    EXPECT_EQ(runner.Run({"false"}).exitCode, 1);
    const ProcessResult failed = runner.Run({"ls", "/no/such/folder/for/tevik"});
    EXPECT_NE(failed.exitCode, 0);
    EXPECT_TRUE(failed.output.empty());
    EXPECT_FALSE(failed.errors.empty());
}

TEST(ForkExecRunnerTest, AProgramThatIsNotThereCannotRun) {
    ForkExecRunner runner;
    EXPECT_FALSE(runner.CanRun("tevik-no-such-program"));
    // 127 is the code shells use for a command not found; an empty argument vector gets it as
    // well.
    EXPECT_EQ(runner.Run({"tevik-no-such-program"}).exitCode, 127);
    EXPECT_EQ(runner.Run({}).exitCode, 127);
    EXPECT_TRUE(runner.CanRun("echo"));
}

TEST(ForkExecRunnerTest, LargeOutputDoesNotStall) {
    ForkExecRunner runner;
    const ProcessResult result = runner.Run({"seq", "1", "100000"});
    EXPECT_EQ(result.exitCode, 0);
    // More than a default Linux pipe holds, so the output must be drained while the program is
    // still running.
    EXPECT_EQ(result.output.size(), 588895u);
}

} // namespace
} // namespace tevik
