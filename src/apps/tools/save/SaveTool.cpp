/*
 * Runs the tevik-save commands. Run looks the command up in a table of argument counts and
 * functions, and what the function returns becomes the exit status. The reporting commands print
 * what SaveReport and SaveGenerations find. Restore and Import gather the new save, and the save
 * it replaces as a backup, in one FileSet, so that a single Commit writes them before Prune runs.
 * A command that cannot go on throws, and Run turns that into a message and status 1.
 */
#include "apps/tools/save/SaveTool.h"

#include "apps/tools/save/SaveArchive.h"
#include "engine/persistence/nrbf/NrbfError.h"
#include "engine/services/DiskDataFolder.h"
#include "engine/services/TempDataFolder.h"
#include "game/persistence/SaveGenerations.h"
#include "game/persistence/SaveReport.h"

#include <charconv>
#include <filesystem>
#include <functional>
#include <map>

namespace tevik {
namespace {

constexpr const char* usage = "usage: tevik-save dump DIR\n"
                              "       tevik-save check DIR\n"
                              "       tevik-save backups DIR\n"
                              "       tevik-save restore DIR N\n"
                              "       tevik-save export DIR FILE\n"
                              "       tevik-save import FILE DIR\n";

// A refusal with its reason for the player; the tool exits 1 with it.
struct Refusal {
    std::string reason;
};

// An empty list of reasons means the save loads; the return value is the tool's exit status, so
// scripts can test it.
int Check(const DataFolder& folder, std::ostream& out) {
    const std::vector<std::string> reasons = SaveReport::Check(folder);
    if (reasons.empty()) {
        out << "loadable\n";
        return 0;
    }
    out << "not loadable\n";
    for (const std::string& reason : reasons)
        out << "  " << reason << '\n';
    return 1;
}

std::string Describe(const SaveGenerations::Summary& summary) {
    return "day " + std::to_string(summary.day) + ", last event " +
           summary.lastEventTime.ToString(Culture::English) + ", " +
           std::to_string(summary.listLength) + " actions";
}

// A damaged backup is still listed, with only the first of its problems, and the status stays 0.
// Summarize is called only for a backup without problems.
int Backups(const DataFolder& folder, std::ostream& out) {
    const std::vector<int> numbers = SaveGenerations::Numbers(folder);
    if (numbers.empty()) out << "no backups\n";
    for (const int number : numbers) {
        const std::string root = SaveGenerations::Root(folder, number);
        const std::vector<std::string> reasons = SaveGenerations::Problems(folder, root);
        out << number << ": ";
        if (reasons.empty()) {
            out << Describe(SaveGenerations::Summarize(folder, root)) << ", readable\n";
        } else {
            out << "not readable: " << reasons.front() << '\n';
        }
    }
    return 0;
}

// The folder's own save as a backup, when every file of it is there and reads; nothing
// otherwise, since a damaged save is no backup.
FileSet CurrentSaveAsBackup(const DataFolder& folder, int number) {
    // The empty set makes the caller's Append add nothing, so a missing or damaged save does not
    // stop a restore or an import.
    if (!SaveGenerations::Problems(folder, folder.PathText()).empty()) return {};
    return SaveGenerations::Moved(SaveGenerations::Read(folder, folder.PathText()),
                                  folder.PathText(), SaveGenerations::Root(folder, number));
}

void Append(FileSet& files, const FileSet& more) {
    files.insert(files.end(), more.begin(), more.end());
}

int Restore(DataFolder& folder, const std::string& numberText, std::ostream& out) {
    int number = 0;
    // from_chars stops at the first character that is no digit, so the end must be checked too:
    // "3x" gives 3 but stops at the x and is refused. An empty text or a number too large for an
    // int sets the error instead.
    const auto [end, error] =
        std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);
    const std::vector<int> numbers = SaveGenerations::Numbers(folder);
    if (error != std::errc() || end != numberText.data() + numberText.size() ||
        std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
        throw Refusal{"there is no backup " + numberText + " (see tevik-save backups)"};
    }
    const std::string root = SaveGenerations::Root(folder, number);
    const std::vector<std::string> reasons = SaveGenerations::Problems(folder, root);
    if (!reasons.empty())
        throw Refusal{"backup " + numberText + " cannot be read: " + reasons.front()};
    // Taken before the commit and the pruning, so the closing message does not depend on the
    // backup still being there.
    const SaveGenerations::Summary summary = SaveGenerations::Summarize(folder, root);
    FileSet files =
        SaveGenerations::Moved(SaveGenerations::Read(folder, root), root, folder.PathText());
    // The current save must be read before Commit, which writes the restored files under the same
    // names.
    Append(files, CurrentSaveAsBackup(folder, SaveGenerations::NextNumber(folder)));
    folder.Commit(files);
    // Pruning comes after the commit, so it counts the backup just added.
    SaveGenerations::Prune(folder);
    out << "restored backup " << number << ": " << Describe(summary) << '\n';
    return 0;
}

// Copies whatever files exist without checking that they read, so a damaged save can be exported
// too.
int Export(const DataFolder& folder, const std::string& file, std::ostream& out) {
    SaveArchive::Entries entries;
    const auto take = [&](const std::string& root) {
        // The folder's path is cut off the front of each root: with the folder at "/s/", the root
        // "/s/backups/2/" leaves "backups/2/" before the file name. This needs every root to begin
        // with PathText().
        for (const std::string& name : SaveGenerations::FileNames())
            if (folder.Exists(root + name))
                entries[root.substr(folder.PathText().size()) + name] = folder.Read(root + name);
    };
    take(folder.PathText());
    // Tested before the backups are added, so a folder holding backups but no save is refused.
    if (entries.empty()) throw Refusal{folder.PathText() + " holds no saved game"};
    for (const int number : SaveGenerations::Numbers(folder))
        take(SaveGenerations::Root(folder, number));
    SaveArchive::Write(entries, file);
    out << "exported " << entries.size() << " files to " << file << '\n';
    return 0;
}

// The archive's backups, numbered on from the folder's own, in their order.
FileSet RenumberedBackups(const SaveArchive::Entries& entries, const DataFolder& folder,
                          int& next) {
    // Keyed by number because the entries are sorted as text, where "backups/10/" comes before
    // "backups/2/".
    std::map<int, FileSet> backups;
    const std::string prefix = SaveGenerations::FolderName;
    for (const auto& [name, bytes] : entries) {
        if (!name.starts_with(prefix)) continue;
        // In "backups/12/NAME" the prefix is 8 characters long and the next slash is at 10, so the
        // number is the two characters between. The slash is there because SaveArchive::Read
        // accepts no other form of backup name.
        const std::size_t slash = name.find('/', prefix.size());
        const int number = SaveGenerations::NumberOf(
            std::string_view(name).substr(prefix.size(), slash - prefix.size()));
        backups[number].emplace_back(name.substr(slash + 1), bytes);
    }
    FileSet files;
    for (const auto& [number, backup] : backups) {
        // Gaps close up: backups 2 and 10 with `next` at 5 become 5 and 6, and `next` is left at 7
        // for the caller.
        const std::string root = SaveGenerations::Root(folder, next++);
        for (const auto& [name, bytes] : backup)
            files.emplace_back(root + name, bytes);
    }
    return files;
}

int Import(const std::string& file, const std::string& directory, std::ostream& out) {
    const SaveArchive::Entries entries = SaveArchive::Read(file);
    // The archive's save is tried in a folder of its own before anything in DIR changes.
    TempDataFolder staging;
    FileSet staged;
    for (const auto& [name, bytes] : entries)
        staged.emplace_back(staging.PathText() + name, bytes);
    staging.Commit(staged);
    const std::vector<std::string> reasons = SaveReport::Check(staging);
    if (!reasons.empty())
        throw Refusal{file + ": the saved game in it would not load: " + reasons.front()};

    // Opened only once the archive has passed, since making the object creates a missing folder.
    DiskDataFolder folder(directory);
    FileSet files;
    for (const auto& [name, bytes] : entries)
        if (!name.starts_with(SaveGenerations::FolderName))
            files.emplace_back(folder.PathText() + name, bytes);
    int next = SaveGenerations::NextNumber(folder);
    Append(files, RenumberedBackups(entries, folder, next));
    // RenumberedBackups has moved `next` past the archive's backups, so the replaced save gets the
    // highest number and clashes with none of them.
    Append(files, CurrentSaveAsBackup(folder, next));
    folder.Commit(files);
    SaveGenerations::Prune(folder);
    out << "imported " << file << " into " << folder.PathText() << '\n';
    return 0;
}

// The data folder of a command that works on an existing one; making the object would create
// a missing folder, and a command must not.
DiskDataFolder OpenExisting(const std::string& directory) {
    if (!std::filesystem::is_directory(directory)) throw Refusal{directory + " is not a folder"};
    return DiskDataFolder(directory);
}

} // namespace

int SaveTool::Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // The counts include the command's own name. The functions read `arguments` only when called,
    // after the count has been checked, so their indexes are in range.
    const std::map<std::string, std::pair<std::size_t, std::function<int()>>> commands = {
        {"dump",
         {2,
          [&] {
              out << SaveReport::Dump(OpenExisting(arguments[1])).dump(2) << '\n';
              return 0;
          }}},
        {"check", {2, [&] { return Check(OpenExisting(arguments[1]), out); }}},
        {"backups", {2, [&] { return Backups(OpenExisting(arguments[1]), out); }}},
        {"restore",
         {3,
          [&] {
              // Restore changes the folder and takes it by plain reference, which a temporary
              // cannot bind to; hence the named variable.
              DiskDataFolder folder = OpenExisting(arguments[1]);
              return Restore(folder, arguments[2], out);
          }}},
        {"export", {3, [&] { return Export(OpenExisting(arguments[1]), arguments[2], out); }}},
        {"import", {3, [&] { return Import(arguments[1], arguments[2], out); }}},
    };
    const auto command = arguments.empty() ? commands.end() : commands.find(arguments[0]);
    if (command == commands.end() || arguments.size() != command->second.first) {
        err << usage;
        return 2;
    }
    try {
        return command->second.second();
    } catch (const Refusal& refusal) {
        err << "tevik-save: " << refusal.reason << '\n';
    } catch (const std::exception& error) {
        err << "tevik-save: " << error.what() << '\n';
    }
    return 1;
}

} // namespace tevik
