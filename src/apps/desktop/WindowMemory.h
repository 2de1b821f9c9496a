#pragma once

#include "apps/desktop/WindowPlacement.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"

#include <optional>

namespace tevik {

// Keeps the window's placement between runs in a small file of the data folder, apart from
// the saved game, which never reads it. A file that cannot be read or makes no sense is
// said in the log and the window opens at its default place.
class WindowMemory {
public:
    WindowMemory(DataFolder& folder, Log& log) : folder_(folder), log_(log) {}

    std::optional<WindowPlacement> Recall() const;
    // Writes the placement; a failure is logged, never fatal: the game is saved elsewhere.
    void Keep(const WindowPlacement& placement);

private:
    std::string Path() const { return folder_.PathText() + "window.txt"; }

    DataFolder& folder_;
    Log& log_;
};

} // namespace tevik
