#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "apps/common/LaunchOptions.h"

namespace tevik {

// `tevik-headless simulate`: balance runs of a plan, one seed with a CSV row a step and a
// plot, or a range of seeds on every core with a table of how the games ended.
class SimulateCommand {
public:
    // Reads the arguments after "simulate". Throws UsageError.
    static SimulateCommand Parse(const std::vector<std::string>& arguments);
    static std::string Usage();

    // Runs and writes the table or summary to `out`; returns the exit code.
    int Run(std::ostream& out) const;

    std::string planPath;
    int days = 45;
    std::uint64_t firstSeed = 0;
    std::uint64_t lastSeed = 0;
    bool seedRange = false;
    std::string csvPath;
    std::string plotPath;
    std::vector<std::string> fields; // empty: the plan's, else the default set
    unsigned threads = 0;            // 0: one per core
    LaunchOptions launch;

private:
    int RunOne(std::ostream& out) const;
    int RunRange(std::ostream& out) const;
};

} // namespace tevik
