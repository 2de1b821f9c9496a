#pragma once

#include "apps/desktop/notifications/ProcessRunner.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tevik::test {

// Records every argument vector it is asked to run and answers from a script by program
// name; programs not scripted succeed with no output.
class RecordingRunner final : public ProcessRunner {
public:
    ProcessResult Run(const std::vector<std::string>& argv) override {
        runs.push_back(argv);
        const auto found = answers.find(argv.empty() ? "" : argv.front());
        return found == answers.end() ? ProcessResult{} : found->second;
    }
    bool CanRun(const std::string& program) const override { return !missing.contains(program); }

    // Runs other than the one-off probe of notify-send's options.
    std::vector<std::vector<std::string>> Commands() const {
        std::vector<std::vector<std::string>> commands;
        for (const auto& run : runs)
            if (run != std::vector<std::string>{"notify-send", "--help"}) commands.push_back(run);
        return commands;
    }

    std::vector<std::vector<std::string>> runs;
    std::map<std::string, ProcessResult> answers;
    std::set<std::string> missing;
};

} // namespace tevik::test
