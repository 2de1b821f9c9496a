#pragma once

#include "engine/services/DataFolder.h"

#include <string>
#include <string_view>
#include <vector>

namespace tevik {

// A save file that would stop a load, and why.
struct SaveFileProblem {
    std::string_view file;
    std::string reason;
    // False when the file is missing; true when it is there but cannot be read or decoded.
    bool present = false;
};

// Tries every save file the way a load reads it, without changing anything.
class SaveCheck {
public:
    // Every file that would make a load fail, in the order a save writes them.
    static std::vector<SaveFileProblem> Problems(const DataFolder& folder);
    // The same for the save kept under `root`, a folder path inside the data folder.
    static std::vector<SaveFileProblem> Problems(const DataFolder& folder, const std::string& root);
};

} // namespace tevik
