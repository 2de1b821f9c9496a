#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tevik {

// What the player or developer asked for on the command line.
struct CommandLine {
    std::string dataDir;               // empty: the system's per-user folder for the game
    std::optional<std::string> language; // "tr" or "en"; unset: the system's language
    bool debug = false;
    std::string screensFile;           // empty: the game's own screen list
    bool help = false;

    // Reads the arguments after the program name. Throws std::invalid_argument naming the
    // argument that is wrong.
    static CommandLine Parse(const std::vector<std::string>& arguments);
    // The help text for --help and for a wrong argument.
    static const char* Usage();
};

} // namespace tevik
