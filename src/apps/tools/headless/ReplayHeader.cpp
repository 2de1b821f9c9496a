/*
 * Reads the opening lines of a recorded play and prepares the data folder it starts from. Read
 * only collects and checks the settings; CopyStartData does the file work, and must run before
 * anything else puts files into the target folder.
 */
#include "apps/tools/headless/ReplayHeader.h"

#include <filesystem>
#include <sstream>

#include "apps/common/LaunchOptions.h"

namespace tevik {

ReplayHeader ReplayHeader::Read(const std::string& script) {
    ReplayHeader header;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command, value;
        if (!(words >> command) || command.starts_with('#')) continue;
        // Takes the rest of the line, so a folder name may contain blanks.
        std::getline(words >> std::ws, value);
        if (command == "language") header.language = value;
        else if (command == "data") header.startData = value;
        else break;
    }
    // A bare "language" line gives an empty value, which is refused here as well.
    if (header.language && *header.language != "tr" && *header.language != "en")
        throw UsageError("the play's language must be tr or en, not \"" + *header.language + "\"");
    return header;
}

void ReplayHeader::CopyStartData(const std::string& dataDir) const {
    namespace fs = std::filesystem;
    // A play without a "data" line leaves the target folder untouched, whatever it holds.
    if (!startData) return;
    if (!fs::is_directory(*startData))
        throw UsageError("the play's starting data folder " + *startData + " is not there");
    std::error_code error;
    fs::create_directories(dataDir, error);
    // This call overwrites `error`, so a folder that could not be created shows up here, when
    // looking into it fails.
    if (!fs::is_empty(dataDir, error) || error)
        throw UsageError("a recorded play replays into an empty folder; " + dataDir +
                         " is not one (give --data-dir a fresh folder)");
    // Both paths are folders, so the contents of the first go straight into the second, subfolders
    // included.
    fs::copy(*startData, dataDir, fs::copy_options::recursive, error);
    if (error) throw UsageError("cannot copy " + *startData + " to " + dataDir + ": " + error.message());
}

} // namespace tevik
