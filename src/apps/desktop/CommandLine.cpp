/*
 * Splits the arguments in one pass: options in the table take the word after them, help sets a
 * flag, and everything else goes in its original order to LaunchOptions::Parse. Checks that
 * involve several options wait until the pass is over, so the order in which they are typed does
 * not matter. Errors leave as UsageError.
 */
#include "apps/desktop/CommandLine.h"

#include <array>

namespace tevik {

namespace {

// The desktop's options that take a value, and where the value goes.
struct ValueOption {
    const char* name;
    const char* what;
    // A pointer to member lets the constant table name a destination before any CommandLine
    // exists; Parse applies it to the one it is filling.
    std::string CommandLine::*value;
};

constexpr std::array<ValueOption, 4> kValueOptions{{
    {"--screens", "a file", &CommandLine::screensFile},
    {"--record", "a file", &CommandLine::recordFile},
    {"--script", "a file", &CommandLine::scriptFile},
    {"--shots", "a folder", &CommandLine::shotFolder},
}};

} // namespace

// Takes out the desktop's own options and hands the rest to the shared reader; the desktop
// takes no plain words.
CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine options;
    std::vector<std::string> shared;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const ValueOption* own = nullptr;
        for (const ValueOption& option : kValueOptions)
            if (argument == option.name) own = &option;
        if (own) {
            // An option that is the last word has no value to take, and reading on would run past
            // the end of the vector.
            if (i + 1 >= arguments.size())
                throw UsageError(std::string(own->name) + " needs " + own->what);
            // Advancing i consumes the value, so in "--record play.txt" the file name is not
            // looked at again as an argument. A repeated option keeps its last value.
            options.*own->value = arguments[++i];
        } else if (argument == "--help" || argument == "-h") {
            // Parsing goes on after help, so a wrong argument beside it still throws.
            options.help = true;
        } else {
            shared.push_back(argument);
        }
    }
    // Unknown switches are refused in here, while plain words come back in rest and are refused
    // just below.
    options.launch = LaunchOptions::Parse(shared);
    if (!options.launch.rest.empty())
        throw UsageError("unexpected argument \"" + options.launch.rest.front() + "\"");
    // Emptiness stands for "not given", so an empty --shots value passes this check even without a
    // script.
    if (!options.shotFolder.empty() && options.scriptFile.empty())
        throw UsageError("--shots goes with --script");
    return options;
}

// The usage line, the shared options and the desktop's own.
std::string CommandLine::Usage() {
    return "usage: tevik [--data-dir DIR] [--lang tr|en] [--assets DIR] [--debug] [--screens "
           "FILE] [--record FILE]\n"
           "       tevik --script FILE [--shots DIR] [options]\n" +
           LaunchOptions::Usage() +
           "  --screens FILE  play the screens this list names ({\"screens\": [scene files]})\n"
           "  --record FILE   write the play as a script tevik-headless replays (FILE.start/ keeps\n"
           "                  the data folder as it was)\n"
           "  --script FILE   play a script as tevik-headless does, with no window; its\n"
           "                  \"shot NAME.png\" steps save the screen as it would be drawn\n"
           "  --shots DIR     the folder those pictures are written to\n";
}

} // namespace tevik
