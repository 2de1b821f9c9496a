#pragma once

#include "engine/services/DataFolder.h"
#include "game/persistence/PreferenceValue.h"

#include <string>
#include <utility>
#include <vector>

namespace tevik {

// One save taken whole at the moment the game asked for it: the bytes of every file by full
// path, in writing order, and the character's entries for the preference store. It holds data
// only, so it can be written after the screen that made it is gone.
struct SaveCapture {
    std::vector<std::pair<std::string, Bytes>> files;
    std::vector<PreferenceValue> entries;
    // The save that follows a catch-up which applied actions: the save as it was loaded is kept
    // as a generation before this one replaces it.
    bool keepsLoadedSave = false;
};

} // namespace tevik
