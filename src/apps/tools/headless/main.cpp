// tevik-headless: runs the game without a window from a script file or standard input, or
// runs balance runs of a plan (`tevik-headless simulate ...`).
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/common/LaunchOptions.h"
#include "apps/common/Platform.h"
#include "apps/tools/headless/ReplayHeader.h"
#include "apps/tools/headless/ScriptRunner.h"
#include "apps/tools/headless/SimulateCommand.h"
#include "engine/scene/SceneError.h"

namespace {

// The whole script file; standard input is run as it comes instead, step by step.
std::string ScriptText(const std::string& path) {
    std::ostringstream text;
    std::ifstream file(path);
    // A script that cannot be opened counts as wrong usage, so main prints the usage text and
    // returns 2.
    if (!file) throw tevik::UsageError("cannot open the script " + path);
    text << file.rdbuf();
    return text.str();
}

// Returns the command's own code, 2 with the usage text for wrong arguments, or 1 for another
// failure, such as a file that cannot be written.
int Simulate(const std::vector<std::string>& arguments) {
    using namespace tevik;
    try {
        return SimulateCommand::Parse(arguments).Run(std::cout);
    } catch (const UsageError& error) {
        std::cerr << "tevik-headless simulate: " << error.what() << '\n' << SimulateCommand::Usage();
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "tevik-headless simulate: " << error.what() << '\n';
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    using namespace tevik;
    // The word counts only as the first argument; anywhere else it is read as an option or a
    // script name.
    if (argc > 1 && std::string(argv[1]) == "simulate") return Simulate({argv + 2, argv + argc});
    try {
        const auto options = LaunchOptions::Parse({argv + 1, argv + argc});
        if (options.rest.size() > 1) throw UsageError("give at most one script file");
        const bool fromInput = options.rest.empty() || options.rest[0] == "-";
        const std::string script = fromInput ? "" : ScriptText(options.rest[0]);
        const ReplayHeader header = ReplayHeader::Read(script);
        // Without this test the replay would go on to the default data folder, which is the
        // fallback further down.
        if (header.startData && options.dataDir.empty())
            throw UsageError("a recorded play needs --data-dir EMPTY_FOLDER to replay into");
        // The start data must be in the folder before the services and the game are set up over
        // it.
        header.CopyStartData(options.dataDir);
        // The language of the recorded play comes first, then --lang, then the environment, so a
        // replay keeps its language even when --lang names another.
        HeadlessServices services(options.dataDir.empty() ? DefaultDataFolder() : options.dataDir,
                                  header.language.value_or(options.lang.value_or(LanguageFromEnvironment())),
                                  options.lang.has_value());
        // The game is built over the services and the runner over both, so this order of
        // declaration also destroys them in the right order, the runner first.
        GameSetup game(services.All(), options.assetDir);
        game.Engine().SetDeveloperMode(options.debug);
        ScriptRunner runner(services, game, std::cout);
        std::istringstream steps(script);
        // A file and standard input go through the same runner; they differ only in the stream.
        runner.Run(fromInput ? std::cin : steps);
        // A replay that left values undrawn went another way than the play it came from.
        if (const std::size_t pending = services.Random().Pending())
            std::cerr << "tevik-headless: " << pending << " queued random values were never drawn\n";
        // Values left undrawn give a warning but do not change the exit code.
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
