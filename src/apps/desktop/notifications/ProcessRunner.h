#pragma once

#include <string>
#include <vector>

namespace tevik {

// What a finished program left behind.
struct ProcessResult {
    // The exit status; 127 when the program could not be started, 128 + n after signal n.
    int exitCode = 0;
    std::string output;
    std::string errors;
};

// Starts programs from an argument vector and waits for them. No shell is involved, so no
// argument is ever split, expanded or interpreted. Tests replace it with a recording double.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // argv[0] is looked up on PATH; the rest are passed exactly as given.
    virtual ProcessResult Run(const std::vector<std::string>& argv) = 0;
    // True when the program can be found on PATH and run.
    virtual bool CanRun(const std::string& program) const = 0;
};

} // namespace tevik
