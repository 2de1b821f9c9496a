/*
 * Walks the arguments once, left to right, and throws UsageError at the first bad one. An option
 * that takes a value consumes the argument after it, and a repeated option keeps its last value.
 * Arguments without a leading "--", "-x" included, collect in order in rest.
 */
#include "apps/common/LaunchOptions.h"

#include "apps/common/ProgramFiles.h"

namespace tevik {

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    // Set before the loop so that --assets can replace it.
    options.assetDir = ProgramFiles::AssetFolder();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Advances the loop's own index, so a value is not parsed again as an option. "--lang
        // --debug" therefore hands "--debug" to the language check, which refuses it.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw UsageError(argument + " needs a value");
            return arguments[++i];
        };
        if (argument == "--data-dir") {
            // An empty folder would silently mean the player's real saves.
            options.dataDir = value();
            if (options.dataDir.empty()) throw UsageError("--data-dir needs a folder");
        } else if (argument == "--assets") options.assetDir = value();
        else if (argument == "--debug") options.debug = true;
        else if (argument == "--lang") {
            options.lang = value();
            if (*options.lang != "tr" && *options.lang != "en")
                throw UsageError("--lang takes tr or en, not \"" + *options.lang + "\"");
        } else if (argument.starts_with("--")) throw UsageError("unknown option " + argument);
        else options.rest.push_back(argument);
    }
    return options;
}

std::string LaunchOptions::Usage() {
    return "  --data-dir DIR  where saves live (default: the user's data folder)\n"
           "  --lang tr|en    language for this run (default: the settings, else the system's)\n"
           "  --assets DIR    scene files and pictures (default: the ones installed with the program)\n"
           "  --debug         show the developer panel\n";
}

} // namespace tevik
