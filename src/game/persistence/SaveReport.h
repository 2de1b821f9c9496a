#pragma once

#include "engine/services/DataFolder.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tevik {

// What a saved game in a data folder holds, and whether the game would load it, read without
// changing anything in the folder. The save tool prints these.
class SaveReport {
public:
    // The list, the five timestamps and every preference entry. Each date-time is its tick
    // count and its kind; a file that cannot be read shows its error in its place.
    static nlohmann::json Dump(const DataFolder& folder);

    // Why the game would not load the folder's saved game, one line per reason; empty when it
    // would.
    static std::vector<std::string> Check(const DataFolder& folder);
    // The same for the save kept under `root`, a folder path inside the data folder.
    static std::vector<std::string> Check(const DataFolder& folder, const std::string& root);

private:
    static nlohmann::json DumpList(const DataFolder& folder);
    static nlohmann::json DumpPreferences(const DataFolder& folder);
};

} // namespace tevik
