/*
 * Keeps numbered copies of whole saves in folders below the data folder and handles them as sets
 * of paths and bytes. Next only builds the file set of a new generation, leaving the caller to
 * commit it, while Prune deletes from the folder directly. The numbers come from the folder names
 * each time, so no separate index has to be kept in step.
 */
#include "game/persistence/SaveGenerations.h"

#include "engine/services/PreferenceXml.h"
#include "engine/services/XmlPreferenceStore.h"
#include "game/persistence/SaveFile.h"
#include "game/persistence/SaveReport.h"
#include "game/persistence/Serializer.h"
#include "game/simulation/NewAnatolianStats.h"

#include <algorithm>
#include <charconv>

namespace tevik {
int SaveGenerations::NumberOf(std::string_view name) {
    int number = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must be used up, so "12a" fails, as do "-3", "007" and a number too large for
    // an int. An empty name already fails in from_chars, which keeps front() from being reached on
    // it.
    if (error != std::errc() || end != name.data() + name.size() || number < 1 ||
        name.front() == '0') {
        return -1;
    }
    return number;
}

std::vector<std::string> SaveGenerations::FileNames() {
    std::vector<std::string> names;
    for (const SaveFile& file : SaveFiles)
        names.emplace_back(file.name);
    names.emplace_back(XmlPreferenceStore::FileName);
    return names;
}

std::vector<std::string> SaveGenerations::PathsUnder(const std::string& root) {
    std::vector<std::string> paths;
    for (const std::string& name : FileNames())
        paths.push_back(root + name);
    return paths;
}

std::string SaveGenerations::Root(const DataFolder& folder, int number) {
    // File names are appended to this as they are, so the closing slash is needed to put them
    // inside the folder.
    return folder.PathText() + FolderName + std::to_string(number) + "/";
}

std::vector<int> SaveGenerations::Numbers(const DataFolder& folder) {
    std::vector<int> numbers;
    for (const std::string& name : folder.Names(folder.PathText() + FolderName)) {
        const int number = NumberOf(name);
        if (number > 0) numbers.push_back(number);
    }
    // Sorts by number, so 10 comes after 9. NextNumber relies on the last being the newest and
    // Prune on the first being the oldest.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

FileSet SaveGenerations::Read(const DataFolder& folder, const std::string& root) {
    FileSet files;
    for (const std::string& path : PathsUnder(root))
        files.emplace_back(path, folder.Read(path));
    return files;
}

FileSet SaveGenerations::Moved(const FileSet& files, const std::string& from,
                               const std::string& to) {
    FileSet moved;
    // Swaps the leading folder and keeps the rest of the name. Every path must begin with `from`,
    // as this cuts by length and does not compare.
    for (const auto& [path, bytes] : files)
        moved.emplace_back(to + path.substr(from.size()), bytes);
    return moved;
}

int SaveGenerations::NextNumber(const DataFolder& folder) {
    const std::vector<int> numbers = Numbers(folder);
    // Gaps are not filled: with 2, 3 and 6 present the next is 7, so a higher number still means a
    // newer save.
    return numbers.empty() ? 1 : numbers.back() + 1;
}

FileSet SaveGenerations::Next(const DataFolder& folder, const FileSet& save) {
    return Moved(save, folder.PathText(), Root(folder, NextNumber(folder)));
}

void SaveGenerations::Prune(DataFolder& folder) {
    std::vector<int> numbers = Numbers(folder);
    while (numbers.size() > static_cast<std::size_t>(Kept)) {
        const std::string root = Root(folder, numbers.front());
        // The folder is emptied before it is removed. With generations 1 to 7 and Kept at 5, the
        // loop removes 1 and then 2.
        for (const std::string& name : folder.Names(root))
            folder.Delete(root + name);
        folder.RemoveFolder(root);
        numbers.erase(numbers.begin());
    }
}

std::vector<std::string> SaveGenerations::Problems(const DataFolder& folder,
                                                   const std::string& root) {
    return SaveReport::Check(folder, root);
}

// Decoding errors are passed on to the caller, so this is meant for a save that Problems found
// nothing wrong with.
SaveGenerations::Summary SaveGenerations::Summarize(const DataFolder& folder,
                                                    const std::string& root) {
    Summary summary;
    summary.lastEventTime =
        Serializer::DecodeDateTime(folder.Read(root + std::string(SaveFile::LastEventTime)));
    summary.listLength =
        Serializer::DecodeList(folder.Read(root + std::string(SaveFile::ToDoList)))->size();
    const Bytes bytes = folder.Read(root + XmlPreferenceStore::FileName);
    const PreferenceXmlResult parsed = ParsePreferenceXml(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    const auto days = parsed.entries.find(DayKey);
    // The day stays 0 when the counter is missing or is not an integer. The division drops the
    // steps of a day still in progress.
    if (days != parsed.entries.end() && std::holds_alternative<int>(days->second))
        summary.day = std::get<int>(days->second) / NewAnatolianStats::StepsPerDay;
    return summary;
}

} // namespace tevik
