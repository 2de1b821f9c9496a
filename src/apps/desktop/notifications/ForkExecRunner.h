#pragma once

#include "apps/desktop/notifications/ProcessRunner.h"

namespace tevik {

// Runs programs with fork and execv, reading their standard output and error through pipes.
// The program's path is found before the fork so the child does nothing but set up its
// descriptors and exec, which keeps it safe in a program with other threads (SDL's).
class ForkExecRunner final : public ProcessRunner {
public:
    ProcessResult Run(const std::vector<std::string>& argv) override;
    bool CanRun(const std::string& program) const override;
};

} // namespace tevik
