#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tevik {

// A command line that cannot be used; the message says which argument and why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The switches every program of the game understands.
struct LaunchOptions {
    std::string dataDir;              // empty: the user's data folder
    std::optional<std::string> lang;  // "tr" or "en"; unset: the system language
    std::string assetDir;             // scene files and pictures (ProgramFiles::AssetFolder)
    bool debug = false;               // developer tools on the main screen
    std::vector<std::string> rest;    // arguments the program reads itself

    // Reads --data-dir DIR, --lang tr|en, --assets DIR and --debug; anything else that starts
    // with "--" is refused, other words are kept in `rest`. Throws UsageError.
    static LaunchOptions Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};

} // namespace tevik
