// tevik-headless: runs the game without a window from a script file or standard input.
#include <fstream>
#include <iostream>

#include "apps/common/LaunchOptions.h"
#include "apps/common/Platform.h"
#include "apps/tools/headless/ScriptRunner.h"
#include "engine/scene/SceneError.h"

int main(int argc, char** argv) {
    using namespace tevik;
    try {
        const auto options = LaunchOptions::Parse({argv + 1, argv + argc});
        if (options.rest.size() > 1) throw UsageError("give at most one script file");
        HeadlessServices services(options.dataDir.empty() ? DefaultDataFolder() : options.dataDir,
                                  options.lang.value_or(LanguageFromEnvironment()),
                                  options.lang.has_value());
        GameSetup game(services.All(), options.assetDir);
        game.Engine().SetDeveloperMode(options.debug);
        ScriptRunner runner(services, game, std::cout);
        if (options.rest.empty() || options.rest[0] == "-") {
            runner.Run(std::cin);
        } else {
            std::ifstream script(options.rest[0]);
            if (!script) throw UsageError("cannot open the script " + options.rest[0]);
            runner.Run(script);
        }
        return 0;
    } catch (const UsageError& error) {
        std::cerr << "tevik-headless: " << error.what() << "\nusage: tevik-headless [options] [SCRIPT|-]\n"
                  << LaunchOptions::Usage();
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "tevik-headless: " << error.what() << '\n';
        return 1;
    }
}
