#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tevik {

// The commands of tevik-save, for players and support:
//   dump DIR          the list, the five timestamps and the preference entries as JSON
//   check DIR         whether the game would load the saved game, and if not, why
//   backups DIR       the backups: number, last event, day, list length, readable or why not
//   restore DIR N     puts backup N in place of the save, as one commit (the save it replaces
//                     is kept as a backup first)
//   export DIR FILE   writes the save and its backups into one archive file
//   import FILE DIR   reads such a file back into DIR, refusing a damaged or foreign archive
//                     and changing nothing then (a save already in DIR is kept as a backup)
// Exit status: 0 done (or loadable), 1 refused or not loadable, 2 usage.
class SaveTool {
public:
    static int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
};

} // namespace tevik
