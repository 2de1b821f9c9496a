#pragma once

#include "apps/common/LaunchOptions.h"

#include <string>
#include <vector>

namespace tevik {

// What the player or developer asked of the desktop game: the options every program of the
// game shares, and the desktop's own.
struct CommandLine {
    LaunchOptions launch;
    std::string screensFile; // a screen list to play instead of the asset folder's own
    std::string recordFile;  // where to write the play as a script tevik-headless replays
    std::string scriptFile;  // a scripted play to run without a window, taking pictures
    std::string shotFolder;  // where a script's pictures go; empty: the current folder
    bool help = false;

    // Reads the arguments after the program name. Throws UsageError naming the argument
    // that is wrong.
    static CommandLine Parse(const std::vector<std::string>& arguments);
    // The help text for --help and for a wrong argument.
    static std::string Usage();
};

} // namespace tevik
