#pragma once

#include "engine/services/DataFolder.h"
#include "engine/time/DateTime.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tevik {

// The last whole saves, kept to fall back on when the save cannot be read. Each generation is
// a folder "backups/<n>/" of the data folder holding the save's seven files under their own
// names (the six list and time files and the preference file); numbers only grow, so the
// highest is the newest. A generation is written in the same commit as the save that makes it,
// so it is as whole as the save itself.
class SaveGenerations {
public:
    static constexpr int Kept = 5;
    static constexpr const char* FolderName = "backups/";
    // The preference key of the character's step counter, which tells a save's quarantine day.
    static constexpr const char* DayKey = "daysCount";

    // What a generation holds, for the player and for the save tool.
    struct Summary {
        int day = 0;
        DateTime lastEventTime;
        std::size_t listLength = 0;
    };

    // The names of a save's files inside its folder, in writing order.
    static std::vector<std::string> FileNames();
    // The generation number a folder name under FolderName stands for ("1", "2", ... without
    // leading zeros), or -1 for any other name.
    static int NumberOf(std::string_view name);
    // The full paths of a save's files under `root`.
    static std::vector<std::string> PathsUnder(const std::string& root);
    // The folder of generation `number`, ending with '/'.
    static std::string Root(const DataFolder& folder, int number);
    // The generations in the folder, oldest first.
    static std::vector<int> Numbers(const DataFolder& folder);
    // The number a new generation takes: one past the newest, 1 in a folder without any.
    static int NextNumber(const DataFolder& folder);

    // The save under `root`, every file read. Throws FileError when one cannot be read.
    static FileSet Read(const DataFolder& folder, const std::string& root);
    // The same files under another root.
    static FileSet Moved(const FileSet& files, const std::string& from, const std::string& to);
    // The files of a new generation holding `save` (files of the folder's own save).
    static FileSet Next(const DataFolder& folder, const FileSet& save);
    // Removes the oldest generations beyond the newest Kept. Throws FileError.
    static void Prune(DataFolder& folder);

    // Why the save under `root` would not load, one reason a line; empty when it would.
    static std::vector<std::string> Problems(const DataFolder& folder, const std::string& root);
    // The day, the last event and the list length of a save that loads.
    static Summary Summarize(const DataFolder& folder, const std::string& root);
};

} // namespace tevik
