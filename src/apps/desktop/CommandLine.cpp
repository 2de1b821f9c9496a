#include "apps/desktop/CommandLine.h"

#include <stdexcept>

namespace tevik {

namespace {

// The value after an option, or a refusal naming the option.
const std::string& ValueOf(const std::vector<std::string>& arguments, std::size_t& index) {
    if (index + 1 >= arguments.size())
        throw std::invalid_argument(arguments[index] + " needs a value");
    return arguments[++index];
}

} // namespace

// Reads the options one by one; each value must follow its option.
CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--data-dir") {
            options.dataDir = ValueOf(arguments, i);
            if (options.dataDir.empty()) throw std::invalid_argument("--data-dir needs a folder");
        } else if (argument == "--lang") {
            options.language = ValueOf(arguments, i);
            if (options.language != "tr" && options.language != "en")
                throw std::invalid_argument("--lang takes tr or en, not \"" + *options.language + "\"");
        } else if (argument == "--screens") {
            options.screensFile = ValueOf(arguments, i);
        } else if (argument == "--debug") {
            options.debug = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else {
            throw std::invalid_argument("unknown argument \"" + argument + "\"");
        }
    }
    return options;
}

// The options and what they do.
const char* CommandLine::Usage() {
    return "usage: tevik [--data-dir DIR] [--lang tr|en] [--debug] [--screens FILE]\n"
           "  --data-dir DIR  keep saves and preferences in DIR\n"
           "  --lang tr|en    play in this language instead of the system's\n"
           "  --debug         developer mode: show the tools a player never sees\n"
           "  --screens FILE  the screen list to play ({\"screens\": [scene files]})\n";
}

} // namespace tevik
