#include "apps/desktop/CommandLine.h"

namespace tevik {

// Takes out the desktop's own options and hands the rest to the shared reader; the desktop
// takes no plain words.
CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine options;
    std::vector<std::string> shared;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--screens") {
            if (i + 1 >= arguments.size()) throw UsageError("--screens needs a file");
            options.screensFile = arguments[++i];
        } else if (argument == "--record") {
            if (i + 1 >= arguments.size()) throw UsageError("--record needs a file");
            options.recordFile = arguments[++i];
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else {
            shared.push_back(argument);
        }
    }
    options.launch = LaunchOptions::Parse(shared);
    if (!options.launch.rest.empty())
        throw UsageError("unexpected argument \"" + options.launch.rest.front() + "\"");
    return options;
}

// The usage line, the shared options and the desktop's own.
std::string CommandLine::Usage() {
    return "usage: tevik [--data-dir DIR] [--lang tr|en] [--assets DIR] [--debug] [--screens "
           "FILE] [--record FILE]\n" +
           LaunchOptions::Usage() +
           "  --screens FILE  play the screens this list names ({\"screens\": [scene files]})\n"
           "  --record FILE   write the play as a script tevik-headless replays (FILE.start/ keeps\n"
           "                  the data folder as it was)\n";
}

} // namespace tevik
